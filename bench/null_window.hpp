#pragma once

#include "compare/comparison_run.hpp"

#include <cstdlib>

namespace varnok::bench {

// The window's side of a run for a benchmark (with a SilentProgress): a memo
// and message box that keep nothing. Benchmark reports always come in pairs,
// so a plain message (a missing report) stops the benchmark.
struct NullWindow : ListingView, MessageSink {
    void showLines(const TStringList& /*lines*/) override {}
    void showMessage(std::string_view /*text*/) override { std::abort(); }
};

} // namespace varnok::bench
