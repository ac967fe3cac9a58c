// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Without GoogleTest: the fake window, which the fuzz targets and the
// benchmarks use too, includes it.
#include "report/text_list.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace varnok::test {

inline std::vector<std::string> linesOf(const TStringList& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i)
        lines.emplace_back(list.at(i));
    return lines;
}

inline TStringList listOf(std::initializer_list<std::string_view> lines)
{
    TStringList list;
    for (const std::string_view line : lines)
        list.append(std::string(line));
    return list;
}

inline TStringList listOf(const std::vector<std::string>& lines)
{
    TStringList list;
    for (const std::string& line : lines)
        list.append(line);
    return list;
}

} // namespace varnok::test
