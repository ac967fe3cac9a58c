// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace varnok::test {

// A previous report of one item and some money.
std::string ordinaryPrevious();

// The current report of a case, compared with its previous report, within
// a bound on the processor time it takes: seconds, ten times or more what it
// takes on a quiet machine, far below what a quadratic path would take (the
// benchmarks measure the figures).
struct HostileCase {
    const char* description;
    std::function<std::string()> report;
    std::function<std::string()> previousReport = ordinaryPrevious;
    double seconds = 2.0;
    friend void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.description; }
};

// Reports built to find the slowest and oddest paths of a comparison: bytes
// no report holds, 32-bit limits, very long lines and very many names. The
// library's tests and the window's tests run the same set.
std::vector<HostileCase> hostileCases();

} // namespace varnok::test
