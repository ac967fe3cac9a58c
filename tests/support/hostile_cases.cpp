// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/hostile_cases.hpp"

#include "report/cp1250.hpp"

#include <cstdio>
#include <string_view>

namespace varnok::test {

using namespace varnok::literals;

namespace {

std::string repeat(std::string_view piece, int times)
{
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

std::string allBytes128To255()
{
    std::string out(std::string("NÁLAD LÉVŐ TÁRGYAK"_cp) + "\r\n");
    for (int byte = 128; byte < 256; ++byte)
        out += "1 x" + std::string(1, static_cast<char>(byte)) + "\r\n";
    return out;
}

} // namespace

std::string ordinaryPrevious() { return std::string("NÁLAD LÉVŐ TÁRGYAK\r\n1 kard\r\nPénz:5 arany\r\n"_cp); }

namespace {

const std::string carried = std::string("NÁLAD LÉVŐ TÁRGYAK"_cp) + "\r\n";

// More distinct names than the name numbering keeps before it starts afresh.
std::string distinctNames(int count)
{
    std::string report = carried;
    char line[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, "1 n%07d\r\n", i);
        report += line;
    }
    return report;
}

// Names holding "=" between as many plain ones: each makes an entry of its own
// at once, behind every total gathered before it.
std::string namesHoldingEquals(int count)
{
    std::string report = carried;
    char lines[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(lines, sizeof lines, "1 n%07d\r\n1 e%07d=x\r\n", i, i);
        report += lines;
    }
    return report;
}

// Entries closed by ") " before a remark opening nested depth deep: every
// cleaning of a remainder removes one "[benne " and so joins the next.
std::string nestedRemarks(int entries, int depth)
{
    return carried + repeat("1 kard (jó) "_cp, entries) + repeat("[be", depth) + "[benne " + repeat("nne ", depth) +
           ") \r\n";
}

} // namespace

std::vector<HostileCase> hostileCases()
{
    return {
        HostileCase{"NUL bytes", [] { return carried + std::string("1 a\0b\r\n2 c", 11); }},
        HostileCase{"bare CR and LF mixes", [] { return carried + "1 a\r2 b\n\r3 c\n\n\r\r4 d\r\n"; }},
        HostileCase{"only line ends", [] { return repeat("\r\n\n\r", 1000); }},
        HostileCase{"unclosed and nested tags", [] { return carried + "1 <b<i>kard\r\n2 <<<>>pajzs<\r\n3 x<y"; }},
        HostileCase{"> before <", [] { return carried + "1 a > b <i>c</i>\r\n>>><<<\r\n"; }},
        HostileCase{"100,000 <BR> on one line", [] { return carried + repeat("1 kard<BR>", 100000); }},
        // Every piece goes in right after the line it was cut from, ahead of
        // the lines that follow: moving them all for each piece is quadratic.
        HostileCase{"100,000 <BR> on one line before 100,000 lines",
                    [] { return carried + repeat("1 kard<BR>", 100000) + "\r\n" + repeat("1 pajzs\r\n", 100000); }},
        HostileCase{"10,000 entries closed by ) on one line",
                    [] { return carried + repeat("1 kard (jó) "_cp, 10000); }},
        HostileCase{"20,000 entries closed by ) before a stray < and an open remark",
                    [] { return carried + repeat("1 kard (jó) "_cp, 20000) + std::string("x < [üres"_cp); }},
        // About 0.6 s of processor time; a cleaning quadratic in this line
        // would take minutes.
        HostileCase{"10 MB without a line end", [] { return carried + repeat("1 kard ", 10 * 1024 * 1024 / 7); },
                    ordinaryPrevious, 10.0},
        HostileCase{"count at the 32-bit limit", [] { return carried + "2147483647 kard\r\n"; }},
        HostileCase{"sum beyond the 32-bit limit", [] { return carried + "2147483647 kard\r\n1 kard\r\n"; }},
        HostileCase{"count beyond the 32-bit limit", [] { return carried + "2147483648 kard\r\n"; }},
        HostileCase{"difference beyond the 32-bit limit",
                    [] {
                        return carried + "2147483647 kard\r\n" + std::string("A FORDULÓ ELEJÉN MÉG MEGVOLT..."_cp) +
                               "\r\n2147483647 kard\r\n";
                    }},
        HostileCase{"thousands of money lines", [] { return repeat("Pénz:1000 arany\r\n"_cp, 5000); }},
        HostileCase{"money beyond the 32-bit limit", [] { return repeat("Pénz:2000000000 arany\r\n"_cp, 3); }},
        HostileCase{"bytes 128 to 255", allBytes128To255},
        HostileCase{"empty report", [] { return std::string(); }},
        HostileCase{"long remarks", [] { return carried + "1 x" + repeat(", fér még "_cp, 20000) + "]\r\n"; }},
        // About 2.5 s of processor time.
        HostileCase{"2^20 + 600 distinct names in the previous report", [] { return carried + "2 extra\r\n"; },
                    [] { return distinctNames((1 << 20) + 600); }, 30.0},
        HostileCase{"remark opening nested 3,000 deep behind 8,000 entries closed by )",
                    [] { return nestedRemarks(8000, 3000); }},
        HostileCase{"remark opening nested 25,000 deep behind 65,000 entries closed by ), 1 MB",
                    [] { return nestedRemarks(65000, 25000); }, ordinaryPrevious, 5.0},
        HostileCase{"200,000 names, every other one holding =", [] { return namesHoldingEquals(100000); },
                    ordinaryPrevious, 5.0},
        HostileCase{"500,000 remarks after one item", [] { return carried + "1 kard" + repeat("[üres]"_cp, 500000); }},
    };
}

} // namespace varnok::test
