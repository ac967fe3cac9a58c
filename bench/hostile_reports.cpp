// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/hostile_reports.hpp"

#include "bench/report_generator.hpp"
#include "report/cp1250.hpp"

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace varnok::bench {
namespace {

using namespace varnok::literals;

const std::string carried = std::string("NÁLAD LÉVŐ TÁRGYAK"_cp) + "\r\n";
const std::string previousReport = carried + std::string("1 kard\r\nPénz:5 arany\r\n"_cp);

std::string repeat(std::string_view piece, std::size_t times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// The previous report names count items, one a line; the current one holds
// a single other item.
HostilePair distinctNames(std::size_t count)
{
    std::string previous = carried;
    char line[32];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, "1 n%07zu\r\n", i);
        previous += line;
    }
    return {std::move(previous), carried + "2 extra\r\n"};
}

// Entries closed by ") " take 8/10 of the line; a remark opening nested as
// deep as the rest allows follows, so that every cleaning of a remainder
// removes one "[benne " and joins a new one.
HostilePair nestedRemarks(std::size_t bytes)
{
    const std::string_view entry = "1 kard (jó) "_cp;
    const std::size_t entries = bytes * 8 / 10 / entry.size();
    const std::size_t depth = (bytes - entries * entry.size()) / 7;
    return {previousReport,
            carried + repeat(entry, entries) + repeat("[be", depth) + "[benne " + repeat("nne ", depth) + ") \r\n"};
}

HostilePair manyRemarks(std::size_t bytes)
{
    const std::string_view remark = "[üres]"_cp;
    return {previousReport, carried + "1 kard" + repeat(remark, bytes / remark.size()) + "\r\n"};
}

// Entries closed by ") " before a tail that the first cleaning changes
// (entities, tags, remarks) and later ones do not.
HostilePair farChange(std::size_t bytes)
{
    const std::string_view entry = "1 kard (jó) "_cp;
    const std::string_view tail = "&nbsp;<b>x</b>&lt;[üres ] #$ * "_cp;
    const std::size_t entries = bytes / 2 / entry.size();
    return {previousReport, carried + repeat(entry, entries) + repeat(tail, bytes / 2 / tail.size()) + "\r\n"};
}

} // namespace

std::vector<std::string> hostileShapeNames()
{
    return {"names", "nested_remarks", "many_remarks", "far_change", "many_names"};
}

HostilePair hostilePair(const std::string& shape, std::size_t size)
{
    if (shape == "names")
        return distinctNames(size);
    if (shape == "nested_remarks")
        return nestedRemarks(size);
    if (shape == "many_remarks")
        return manyRemarks(size);
    if (shape == "far_change")
        return farChange(size);
    if (shape == "many_names")
        return {generateReport(ReportShape::manyNames, size, 1), generateReport(ReportShape::manyNames, size, 2)};
    throw std::invalid_argument("no such hostile shape: " + shape);
}

} // namespace varnok::bench
