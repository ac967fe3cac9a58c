// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reports as players save them: in UTF-8, as a browser saves a page whole,
// named .html. Each pair gives exactly what the game's own files give.
#include "compare/comparison_run.hpp"
#include "report/code_page.hpp"
#include "report/cp1250.hpp"
#include "report/error.hpp"
#include "report/text_ops.hpp"
#include "support/fake_window.hpp"
#include "support/temp_dir.hpp"
#include "support/turn_report_text.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace varnok {
namespace {

using namespace varnok::literals;
using testing::IsEmpty;

// Runs the comparison on pairs of reports written in different saved forms and requires the
// outcome that the unchanged bytes give. A Saving turns a report's bytes into one such form;
// runSaved applies one to each report of a pair, writes both files to a temporary folder, drives a
// fake window and gathers an Outcome. Tests take the Outcome of the unchanged bytes as their
// yardstick and compare the others with it as a whole.
const std::string bom = "\xEF\xBB\xBF";

std::string example(std::string_view name) { return test::readFile(std::filesystem::path(VARNOK_EXAMPLES_DIR) / name); }

// How a player's tool saved a report of the game.
using Saving = std::function<std::string(const std::string&)>;
const Saving asSent = [](const std::string& bytes) { return bytes; };
const Saving inUtf8 = [](const std::string& bytes) { return test::savedInUtf8(bytes); };
const Saving inUtf8WithMark = [](const std::string& bytes) { return bom + test::savedInUtf8(bytes); };
// What a browser's whole-page save does to the breaks and rows (the real
// browser's page is checked by scripts/browser-saved-reports.sh).
const Saving byBrowser = [](const std::string& bytes) {
    // The tags are put in lower case while the text is still in the code page, and the conversion
    // comes last, so this form differs from the game's file in both tags and encoding.
    return test::savedInUtf8(replaceEvery(replaceEvery(bytes, "<BR>", "<br>"), "</TR>", "</tr>"));
};

struct Outcome {
    std::vector<std::string> memo;
    std::vector<int> positions;
    std::string error; // "message @ file:line - detail"
    // Empty when the run wrote no file, which keeps that case apart from a file without content.
    std::optional<std::string> resultFile;
    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& o, std::ostream* os)
    {
        *os << testing::PrintToString(o.memo) << " " << o.error << " " << testing::PrintToString(o.positions);
    }
};

// The turn is the later one of the two: {"TARK", 13} compares turn 12 with turn 13.
struct Pair {
    std::string code;
    int turn;
};

// The run of turn's pair whose reports were saved so, under these names.
Outcome runSaved(const Pair& pair, const std::string& previous, const std::string& current, const Saving& previousSaved,
                 const Saving& currentSaved, std::string_view previousExtension = ".htm",
                 std::string_view currentExtension = ".htm")
{
    // A folder of its own for each run, so a result file found below can only come from this run.
    test::TempDir dir;
    const auto name = [&](int turn, std::string_view extension) {
        return pair.code + "_" + std::to_string(turn) + std::string(extension);
    };
    dir.write(name(pair.turn - 1, previousExtension), previousSaved(previous));
    dir.write(name(pair.turn, currentExtension), currentSaved(current));
    test::FakeWindow window;
    Outcome outcome;
    try {
        window.run(ReportFolder(dir.path()), pair.code, std::to_string(pair.turn));
    } catch (const Error& error) {
        // The exception ends here so that the memo and the bar positions reached before the error
        // are still gathered below.
        outcome.error =
            error.message() + " @ " + error.file() + ":" + std::to_string(error.line()) + " - " + error.detail();
    }
    outcome.memo = window.memo;
    outcome.positions = window.progress.positions;
    // The result's name has both turns and no trace of the reports' extensions: TARK and 13 give
    // TARK_12-13.txt for .htm and .html alike. That is why outcomes of differently named reports
    // can be equal.
    const std::string result =
        pair.code + "_" + std::to_string(pair.turn - 1) + "-" + std::to_string(pair.turn) + ".txt";
    if (dir.exists(result))
        outcome.resultFile = dir.read(result);
    return outcome;
}

const std::vector<Pair> examplePairs = {{"TARK", 12}, {"TARK", 13}, {"ZSUZ", 5}};

std::string reportOf(const Pair& pair, int turn) { return example(pair.code + "_" + std::to_string(turn) + ".htm"); }

TEST(SavedReports, Utf8BrowserSavedAndMixedPairsListAsTheGamesFiles)
{
    for (const Pair& pair : examplePairs) {
        const std::string previous = reportOf(pair, pair.turn - 1);
        const std::string current = reportOf(pair, pair.turn);
        const Outcome game = runSaved(pair, previous, current, asSent, asSent);
        // The yardstick has to be a run that succeeded; otherwise runs that all fail in the same
        // way would count as equal.
        ASSERT_TRUE(game.error.empty()) << game.error;
        ASSERT_TRUE(game.resultFile);
        // Both reports go through the four forms independently, which makes sixteen runs for each
        // pair, mixed encodings among them.
        for (const Saving& previousSaved : {asSent, inUtf8, inUtf8WithMark, byBrowser})
            for (const Saving& currentSaved : {asSent, inUtf8, inUtf8WithMark, byBrowser})
                EXPECT_EQ(runSaved(pair, previous, current, previousSaved, currentSaved), game)
                    << pair.code << " " << pair.turn;
    }
}

TEST(SavedReports, HtmlNamesListAsHtmOnesAndNameTheResultAlike)
{
    const Pair pair{"TARK", 13};
    const std::string previous = reportOf(pair, 12);
    const std::string current = reportOf(pair, 13);
    const Outcome game = runSaved(pair, previous, current, asSent, asSent);
    EXPECT_EQ(runSaved(pair, previous, current, asSent, asSent, ".htm", ".html"), game);
    // The extension is recognised in any of these letter cases, and the two reports need not share
    // one.
    EXPECT_EQ(runSaved(pair, previous, current, asSent, byBrowser, ".HTML", ".Html"), game);
}

TEST(SavedReports, HtmCountsWhereBothAreThere)
{
    test::TempDir dir;
    dir.write("TARK_12.htm", example("TARK_12.htm"));
    dir.write("TARK_13.htm", example("TARK_13.htm"));
    // The .html file holds the report of turn 11, so reading it in place of the .htm one would
    // change the memo.
    dir.write("TARK_13.html", example("TARK_11.htm"));
    test::FakeWindow window;
    window.run(ReportFolder(dir.path()), "TARK", "13");
    const Outcome game = runSaved({"TARK", 13}, example("TARK_12.htm"), example("TARK_13.htm"), asSent, asSent);
    EXPECT_EQ(window.memo, game.memo);
}

TEST(SavedReports, ErrorsNameTheSameLineInEitherEncoding)
{
    const Pair pair{"ABCD", 7};
    const std::string previous = std::string("NÁLAD LÉVŐ TÁRGYAK<BR>\r\n1 kard<BR>\r\n"_cp);
    const std::string current = std::string("Pénz:5 arany\r\nNÁLAD LÉVŐ TÁRGYAK<BR>\r\n\r\n1x kard<BR>\r\n"_cp);
    const Outcome game = runSaved(pair, previous, current, asSent, asSent);
    EXPECT_EQ(game.error, "'1x' is not a valid integer value @ ABCD_7.htm:4 - ");
    for (const Saving& saved : {inUtf8, inUtf8WithMark})
        EXPECT_EQ(runSaved(pair, previous, current, saved, saved), game);
    // The error names the file that was read, so here the extension does show and the outcome as a
    // whole could not equal the other.
    EXPECT_EQ(runSaved(pair, previous, current, asSent, asSent, ".htm", ".html").error,
              "'1x' is not a valid integer value @ ABCD_7.html:4 - ");
}

TEST(SavedReports, CharacterTheCodePageLacksEndsTheRunWithoutAResultFile)
{
    const Pair pair{"TARK", 13};
    // The report is converted first because the arrow has no place in code page 1250. The search
    // text is UTF-8 as well and would not match the game's own bytes. Replacing the single
    // character "1" leaves "1 → hosszú kard".
    std::string current = test::savedInUtf8(reportOf(pair, 13));
    current.replace(current.find("1 hosszú kard"), 1, "1 →");
    const Outcome outcome = runSaved(pair, reportOf(pair, 12), current, asSent, asSent);
    EXPECT_EQ(outcome.error, "Ez az UTF-8 jelentés nem írható át az 1250-es kódlapra @ TARK_13.htm:8 - "
                             "a(z) U+2192 (RIGHTWARDS ARROW) jel nincs meg az 1250-es kódlapon"_cp);
    EXPECT_THAT(outcome.memo, IsEmpty());
    EXPECT_FALSE(outcome.resultFile);
    // The previous report was read without trouble, so the bar had reached 5 before the current
    // one failed. When the previous report is the bad one, as below, it stays at 0.
    EXPECT_EQ(outcome.positions, (std::vector<int>{0, 5}));

    // The previous report's error comes first, before anything is loaded on.
    const Outcome previousFails = runSaved(pair, current, reportOf(pair, 13), asSent, asSent);
    EXPECT_THAT(previousFails.error, testing::StartsWith("Ez az UTF-8 jelentés"_cp));
    EXPECT_THAT(previousFails.error, testing::HasSubstr("@ TARK_12.htm:8"));
    EXPECT_EQ(previousFails.positions, (std::vector<int>{0}));
}

} // namespace
} // namespace varnok
