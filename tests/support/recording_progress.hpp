#pragma once

#include "report/progress_indicator.hpp"

#include <vector>

namespace varnok::test {

// A progress bar that remembers every position set on it.
class RecordingProgress : public ProgressIndicator {
public:
    explicit RecordingProgress(int start = 0) : position_(start) {}
    int position() const override { return position_; }
    void setPosition(int position) override
    {
        position_ = position;
        positions.push_back(position);
    }

    std::vector<int> positions;

private:
    int position_;
};

} // namespace varnok::test
