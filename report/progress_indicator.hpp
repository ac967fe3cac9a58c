#pragma once

namespace varnok {

// Where a run reports its progress: the window's progress bar, or a test's
// recorder of every position set.
class ProgressIndicator {
public:
    virtual ~ProgressIndicator() = default;
    virtual int position() const = 0;
    virtual void setPosition(int position) = 0;
};

} // namespace varnok
