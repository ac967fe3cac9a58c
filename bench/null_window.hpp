#pragma once

#include "compare/comparison_run.hpp"

#include <cstdlib>

namespace varnok::bench {

// The window's side of a run for a benchmark: a bar, memo and message box
// that keep nothing. Benchmark reports always come in pairs, so a plain
// message (a missing report) stops the benchmark.
class NullProgress : public ProgressIndicator {
public:
    int position() const override { return position_; }
    void setPosition(int position) override { position_ = position; }

private:
    int position_ = 0;
};

struct NullWindow : ListingView, MessageSink {
    void showLines(const TStringList& /*lines*/) override {}
    void showMessage(std::string_view /*text*/) override { std::abort(); }
};

} // namespace varnok::bench
