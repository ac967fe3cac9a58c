// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/report_line_cleaner.hpp"
#include "report/cp1250.hpp"
#include "support/error_of.hpp"
#include "support/lists.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <tuple>

namespace varnok {
namespace {

using namespace varnok::literals;
using test::linesOf;
using test::listOf;
using testing::ElementsAre;

// Line index cleaned on its own, by a cleaner of its own.
std::string cleanedAlone(TStringList& lines, int index) { return std::string(ReportLineCleaner().clean(lines, index)); }

struct CleanCase {
    std::string raw;
    std::string cleaned;
    friend void PrintTo(const CleanCase& c, std::ostream* os) { *os << testing::PrintToString(c.raw); }
};

class CleansWithoutCuts : public testing::TestWithParam<CleanCase> {};

TEST_P(CleansWithoutCuts, AndKeepsTheRawLine)
{
    TStringList lines = listOf({GetParam().raw});
    EXPECT_EQ(cleanedAlone(lines, 0), GetParam().cleaned);
    EXPECT_THAT(linesOf(lines), ElementsAre(GetParam().raw));
}

const std::string blanks1025(1025, ' ');

INSTANTIATE_TEST_SUITE_P(
    Steps, CleansWithoutCuts,
    testing::Values(CleanCase{"  <b>1</b> kard\t", "1 kard"}, CleanCase{"x</TR>y", "x y"}, CleanCase{"a<br>b", "ab"},
                    CleanCase{"<td></td>", ""}, CleanCase{"a<b", "a<b"}, CleanCase{"a>b<c>d", "a>bd"},
                    CleanCase{"a<x<y>b", "ab"}, CleanCase{"1&nbsp;A", "1 A"}, CleanCase{"x &gt; y", "x >; y"},
                    CleanCase{"&copy;", std::string("©;"_cp)}, CleanCase{"&amp; &quot;", "&amp; &quot;"},
                    CleanCase{"&lt;b&gt", "<b>"}, CleanCase{"1 k$ar#d$", "1 kard"},
                    CleanCase{std::string("1 A [benne 20 B, fér még 10]"_cp), "1 A 20 B"},
                    CleanCase{std::string("2 zsák [bennük 3 alma, fér még 2]"_cp), std::string("2 zsák 3 alma"_cp)},
                    CleanCase{std::string("1 zsák [üres] x"_cp), std::string("1 zsák x"_cp)},
                    CleanCase{std::string("a, fér, fér még x] még y]b"_cp), "ab"},
                    CleanCase{std::string("1 A, fér még "_cp) + std::string(245, 'x') + "]",
                              std::string("1 A, fér még "_cp) + std::string(245, 'x') + "]"},
                    CleanCase{std::string("1 A, fér még "_cp) + std::string(244, 'x') + "]", "1 A"},
                    CleanCase{"3 korty A", "3 A"}, CleanCase{"5 csepp A", "5 A"}, CleanCase{"1 A * B + C", "1 A B C"},
                    CleanCase{"a   b", "a b"}, CleanCase{"a" + blanks1025 + "b", "a  b"},
                    CleanCase{std::string("Páncélok és pajzsok"_cp), ""},
                    CleanCase{std::string("<i>Egyéb bigyók és gyanús csúnyaságok</i>"_cp), ""},
                    CleanCase{std::string("2 A Páncélok és pajzsok B"_cp), "2 A  B"},
                    CleanCase{std::string("Eszközök, használati tárgyak, készletek"_cp), ""},
                    CleanCase{"\xA0"
                              "1 A\xA0",
                              "\xA0"
                              "1 A\xA0"},
                    CleanCase{"", ""}));

TEST(CleanReportLine, LineEndingWithBreakGetsAnEmptyLineAfterIt)
{
    TStringList lines = listOf({"1 A<BR>", "next"});
    EXPECT_EQ(cleanedAlone(lines, 0), "1 A");
    EXPECT_THAT(linesOf(lines), ElementsAre("1 A<BR>", "", "next"));
}

TEST(CleanReportLine, BreakRemainderIsInsertedRaw)
{
    TStringList lines = listOf({"<b>1 A</b><BR><i>2 B</i><BR>3 C"});
    EXPECT_EQ(cleanedAlone(lines, 0), "1 A");
    EXPECT_THAT(linesOf(lines), ElementsAre("<b>1 A</b><BR><i>2 B</i><BR>3 C", "<i>2 B</i><BR>3 C"));
}

TEST(CleanReportLine, ParenthesisRemainderIsInsertedCleaned)
{
    TStringList lines = listOf({"1 A (3) <b>1</b> B"});
    EXPECT_EQ(cleanedAlone(lines, 0), "1 A (3)");
    EXPECT_THAT(linesOf(lines), ElementsAre("1 A (3) <b>1</b> B", "1 B"));
}

// Entities decoded by the first cleaning are markup for the second one.
TEST(CleanReportLine, RemainderIsCleanedAgainInItsRound)
{
    TStringList lines = listOf({"2 A (3) 1 &lt;b&gt B"});
    EXPECT_EQ(cleanedAlone(lines, 0), "2 A (3)");
    EXPECT_EQ(lines.at(1), "1 <b> B");
    EXPECT_EQ(cleanedAlone(lines, 1), "1 B");
}

// The worked line of remainder_chain.hpp: round 2 finds the "[benne " that
// round 1 joined.
TEST(CleanReportLine, ARoundFindsWhatTheRoundBeforeJoined)
{
    std::vector<std::string> pieces;
    cleanAlone("[be[benne nne ) [be[benne nne ) x", [&](std::string_view cleaned) {
        pieces.emplace_back(cleaned);
        return false;
    });
    EXPECT_THAT(pieces, ElementsAre("[benne )", ")", "x"));
}

TEST(CleanReportLine, BothCutsKeepThePiecesInTheirOrder)
{
    TStringList first = listOf({"A) B<BR>C", "next"});
    EXPECT_EQ(cleanedAlone(first, 0), "A)");
    EXPECT_THAT(linesOf(first), ElementsAre("A) B<BR>C", "B", "C", "next"));

    TStringList second = listOf({"A<BR>B) C"});
    EXPECT_EQ(cleanedAlone(second, 0), "A");
    EXPECT_THAT(linesOf(second), ElementsAre("A<BR>B) C", "B) C"));
    EXPECT_EQ(cleanedAlone(second, 1), "B)");
    EXPECT_THAT(linesOf(second), ElementsAre("A<BR>B) C", "B) C", "C"));
}

TEST(CleanReportLine, CutsWorkOnTheTrimmedLine)
{
    TStringList lines = listOf({"  1 A<BR>2 B \t "});
    EXPECT_EQ(cleanedAlone(lines, 0), "1 A");
    EXPECT_EQ(lines.at(1), "2 B");
}

// A long line loses nothing at a cut and doubles nothing: the cut-off line
// holds everything after the cut, the working text everything before it.
TEST(CleanReportLine, LongLinesAreCutWhole)
{
    std::string tail;
    for (int i = 0; tail.size() < 587; ++i)
        tail += std::to_string(i % 10);
    TStringList atBreak = listOf({"abcdefghi<BR>" + tail});
    EXPECT_EQ(cleanedAlone(atBreak, 0), "abcdefghi");
    EXPECT_EQ(atBreak.at(1), tail);

    const std::string entries = "2 B (5) 3 C" + std::string(300, 'x');
    TStringList atParenthesis = listOf({"1 A) " + entries});
    EXPECT_EQ(cleanedAlone(atParenthesis, 0), "1 A)");
    EXPECT_EQ(atParenthesis.at(1), entries);
}

TEST(CleanReportLine, ShortRemaindersMatchTheLimitedPieces)
{
    const std::string tail251(251, 'y');
    TStringList lines = listOf({"x<BR>" + tail251});
    EXPECT_EQ(cleanedAlone(lines, 0), "x");
    EXPECT_EQ(lines.at(1), tail251);
}

// With its remainder shortcut, a pass's cleaner passes over the steps for a
// ") " remainder that nothing before the cut would change, and cleans other
// remainders looking again only where the round before acted; what it gives
// must be what every step gives on every line, whether the remainders carry
// text that the steps before the cut leave alone or text that a later round
// still changes.
std::vector<std::string> cleanedByOnePass(const std::string& line, ReportLineCleaner::Shortcut shortcut)
{
    TStringList lines = listOf({line});
    ReportLineCleaner cleaner(shortcut);
    std::vector<std::string> cleaned;
    for (int i = 0; i < lines.count(); ++i)
        cleaned.emplace_back(cleaner.clean(lines, i));
    return cleaned;
}

class PassAgreesWithSingleLines : public testing::TestWithParam<std::string> {};

TEST_P(PassAgreesWithSingleLines, WhenEntriesAreClosedByParentheses)
{
    std::string line;
    for (int i = 0; i < 5; ++i)
        line += "1 kard (" + std::to_string(i) + ") ";
    const std::vector<std::string> expected =
        cleanedByOnePass(line + GetParam(), ReportLineCleaner::Shortcut::leaveOut);
    EXPECT_EQ(cleanedByOnePass(line + GetParam(), ReportLineCleaner::Shortcut::use), expected);
    EXPECT_GT(expected.size(), 5U);
}

INSTANTIATE_TEST_SUITE_P(
    Tails, PassAgreesWithSingleLines,
    testing::Values(std::string("x <"), std::string("x > y <"), std::string("< x > y"), std::string("&lt;b&gt; z"),
                    std::string("[üres x"_cp), std::string("[üres x ] ) [üres y]"_cp),
                    std::string("[üres "_cp) + std::string(300, 'x') + "] ) z]",
                    std::string("[üres "_cp) + std::string(300, 'x') + std::string(" ) [üres y]"_cp),
                    std::string(", fér még 2] ) 1 víz"_cp), std::string("2  pajzs ) 3 + 4"), std::string("a<BR>b) c"),
                    // every round removes one "[benne " and so joins the next
                    std::string("[be[be[be[benne nne nne nne ) 2 x) 3 y) 4 z"),
                    // a remark closes once the round before shortened it
                    std::string("[üres "_cp) + std::string(240, 'x') + "[be[be[benne nne nne   ] ) a) b) c",
                    // a stopped remark step goes on once the opening it stopped at is cut off
                    std::string("[üres x) [üres y] ) [üres z] ) w) v"_cp),
                    // a tag formed from entities two rounds on
                    std::string("&l[be[benne nne t;b&gt) c) d) e"), std::string("x &lt;BR&gt y) z) w")));

// The shortcut exists for lines of many kilobytes, so it is held to every
// step there too: pieces repeated to 8, 16, 32 and 64 KB (the last piece cut
// off where the size ends). Cleaning such a line by every step takes time
// quadratic in its cuts: the densest chain here, 5,462 cuts at 64 KB, takes
// it under a second (several in a sanitizer build), more than the fuzz
// target compares.
struct LongLine {
    const char* kind;
    std::string piece;
};

void PrintTo(const LongLine& line, std::ostream* os) { *os << line.kind; }

std::string repeatedTo(std::string_view piece, std::size_t bytes)
{
    std::string line;
    line.reserve(bytes + piece.size());
    while (line.size() < bytes)
        line += piece;
    line.resize(bytes);
    return line;
}

class LongLineAgreesWithEveryStep : public testing::TestWithParam<std::tuple<LongLine, int>> {};

TEST_P(LongLineAgreesWithEveryStep, AtEverySize)
{
    const auto& [kind, kilobytes] = GetParam();
    const std::string line = repeatedTo(kind.piece, static_cast<std::size_t>(kilobytes) * 1024);
    const std::vector<std::string> expected = cleanedByOnePass(line, ReportLineCleaner::Shortcut::leaveOut);
    EXPECT_EQ(cleanedByOnePass(line, ReportLineCleaner::Shortcut::use), expected);
    EXPECT_GT(expected.size(), static_cast<std::size_t>(kilobytes) * 4); // cut into many lines
}

INSTANTIATE_TEST_SUITE_P(
    Chains, LongLineAgreesWithEveryStep,
    testing::Combine(testing::Values(LongLine{"entries closed by parentheses", std::string("1 kard (jó) "_cp)},
                                     LongLine{"breaks between entries", std::string("1 kard<BR>2 íj (jó) "_cp)},
                                     LongLine{"remarks in the entries",
                                              std::string("1 zsák [benne 3 alma, fér még 2] (jó) 2 kő [üres] ) "_cp)},
                                     // each round removes one "[benne " and so joins the next
                                     LongLine{"remark openings nested", std::string("[be[benne nne ) ")},
                                     // entities that become tags only on the remainder's round
                                     LongLine{"markup", std::string("&lt;b&gt1 kard&lt;/b&gt (jó) <i>2</i> íj ) "_cp)}),
                     testing::Values(8, 16, 32, 64)),
    [](const testing::TestParamInfo<std::tuple<LongLine, int>>& info) {
        std::string name = std::get<0>(info.param).kind;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name + "_" + std::to_string(std::get<1>(info.param)) + "KB";
    });

TEST(CleanReportLine, BadIndexIsAListIndexError)
{
    TStringList empty;
    EXPECT_EQ(test::errorOf([&] { cleanedAlone(empty, 0); }), "List index out of bounds (0)");
}

} // namespace
} // namespace varnok
