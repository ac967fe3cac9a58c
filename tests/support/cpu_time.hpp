// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ctime>

namespace varnok::test {

// The processor time this process (every thread of it) spends from its
// making on. Timed tests bound it rather than the time on the clock, which a
// busy machine stretches without limit.
class CpuTime {
public:
    CpuTime() : start_(std::clock()) {}
    double seconds() const { return static_cast<double>(std::clock() - start_) / CLOCKS_PER_SEC; }

private:
    std::clock_t start_;
};

} // namespace varnok::test
