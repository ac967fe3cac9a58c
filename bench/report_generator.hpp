// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace varnok::bench {

// How a generated report is shaped.
enum class ReportShape {
    ordinary,    // short lines, a few thousand item names, money, lost and gained items
    oneLine,     // the ordinary content saved as one line, "<BR>" between the lines
    manyNames,   // up to 100,000 distinct item names
    manyRepeats, // a handful of names, repeated throughout
};

const char* shapeName(ReportShape shape);

// A turn report of about targetBytes bytes in code page 1250, in the format
// of the example reports, generated from seed: the same arguments always give
// the same bytes.
std::string generateReport(ReportShape shape, std::size_t targetBytes, std::uint32_t seed);

} // namespace varnok::bench
