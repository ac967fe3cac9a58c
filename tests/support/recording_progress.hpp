#pragma once

#include "report/progress_indicator.hpp"

namespace varnok::test {

// A progress bar that remembers every position set on it.
using varnok::RecordingProgress;

} // namespace varnok::test
