// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/report_texts.hpp"
#include "inventory/turn_report_check.hpp"
#include "report/cp1250.hpp"
#include "support/error_of.hpp"
#include "support/lists.hpp"
#include "support/turn_report_text.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varnok {
namespace {

using namespace varnok::literals;
using test::linesOf;
using test::listOf;

// Checks how a turn report is told from other files: holdsSectionText answers for a list of lines,
// and refuseUnlessTurnReport throws an Error for a list that is no turn report. The cases pair
// lines with the expected answer and cover the section texts, markup around and inside them, and
// near misses. The last test looks at the message, file and line that the error carries.
struct CheckCase {
    const char* what;
    std::vector<std::string> lines;
    bool turnReport;
    friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }
};

class HoldsSectionText : public testing::TestWithParam<CheckCase> {};

TEST_P(HoldsSectionText, JudgesTheCleanedLines)
{
    const TStringList report = listOf(GetParam().lines);
    EXPECT_EQ(holdsSectionText(report), GetParam().turnReport);
    EXPECT_EQ(linesOf(report), GetParam().lines); // read, never changed
}

// The markup and the trailing text make the search find a section text within a longer line that
// still needs cleaning.
std::string inLine(std::string_view text) { return "<P><B>" + std::string(text) + "</B> x</P>"; }

// One section text is enough for true. Letter case counts, so the heading in small letters gives
// false, as do item lines and a gold amount without the money label.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoldsSectionText,
    testing::Values(CheckCase{"carried heading", {"<HTML>", inLine(carriedHeading)}, true},
                    CheckCase{"lost heading", {inLine(lostHeading)}, true},
                    CheckCase{"gained heading", {inLine(gainedHeading)}, true},
                    CheckCase{"money", {std::string("<P><B>Pénz:</B>160 arany</P>"_cp)}, true},
                    CheckCase{"bank heading", {inLine(bankHeading)}, true},
                    CheckCase{"total weight", {inLine(totalWeightLabel)}, true},
                    CheckCase{"steps map", {inLine(stepsMapHeading)}, true},
                    // Markup inside a text is cleaned away before the search.
                    CheckCase{"heading split by markup", {std::string("<B>NÁLAD</B> <I>LÉVŐ</I> TÁRGYAK"_cp)}, true},
                    // A text in the piece after "<BR>" counts, as the reader visits it.
                    CheckCase{"text after a cut", {std::string("semmi<BR>Összsúly: 3"_cp)}, true},
                    CheckCase{"a whole example report", {test::turnReportText("5", {"1 kard"})}, true},
                    CheckCase{"no lines: left to the reader's own error", {}, true},
                    CheckCase{"plain text", {"nem HTML"}, false},
                    CheckCase{"only empty lines", {"", "   ", "<BR>"}, false},
                    CheckCase{"random bytes", {std::string("\x01\xff\x80\x9a<\xe1", 6), "\x7f"}, false},
                    CheckCase{"a text in other letter case", {std::string("nálad lévő tárgyak"_cp)}, false},
                    CheckCase{"item lines and amounts without a heading", {"3 kard", "160 arany"}, false}));

TEST(RefuseUnlessTurnReport, ThrowsTheMessageNamingTheFile)
{
    const TStringList notAReport = listOf({"nem HTML"});
    try {
        refuseUnlessTurnReport(notAReport, "TARK_14.htm");
        // Reached when nothing was thrown; without it the test would pass with no check made.
        ADD_FAILURE() << "not refused";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Ez a fájl nem fordulójelentés"_cp);
        EXPECT_EQ(error.file(), "TARK_14.htm");
        // The refusal concerns the file as a whole, so the line stays 0.
        EXPECT_EQ(error.line(), 0);
    }
    // A single money line is accepted, with no heading around it.
    EXPECT_NO_THROW(refuseUnlessTurnReport(listOf({std::string("Pénz:1 arany"_cp)}), "TARK_14.htm"));
}

} // namespace
} // namespace varnok
