// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both reports loaded, and extracted, at once must give what the same work
// one report after the other gives: the same lists, progress positions and
// error. Run under ThreadSanitizer by the tsan preset.
#include "compare/both_reports.hpp"
#include "inventory/progress_shares.hpp"
#include "report/cp1250.hpp"
#include "report/error.hpp"
#include "support/lists.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include <optional>
#include <string>
#include <vector>

namespace varnok {
namespace {

using namespace varnok::literals;
using test::linesOf;
using test::listOf;

// Everything an extraction of two reports leaves behind.
struct Outcome {
    // Holds three lists when the previous report failed and eight otherwise, so a run that stops
    // at another report also differs here in length.
    std::vector<std::vector<std::string>> lists;
    std::vector<int> positions;
    std::optional<std::string> error;
};

// Builds fresh lists and a fresh progress for each call, so two ways of extracting can be run on
// the same lines and their outcomes compared with no state shared between them.
template <typename Extraction>
Outcome outcomeOf(const std::vector<std::string>& previousLines, const std::vector<std::string>& currentLines,
                  Extraction extraction)
{
    TStringList previous = listOf(previousLines);
    TStringList current = listOf(currentLines);
    TStringList prevStart, prevEnd, curStart, curEnd, held, changes;
    // Not zero, so the positions recorded are offsets from a start, and the test for a finished
    // previous report below has to add it.
    constexpr int start = 10;
    RecordingProgress progress(start);
    Outcome outcome;
    try {
        extraction(ReportExtraction{previous, prevStart, prevEnd}, ReportExtraction{current, curStart, curEnd},
                   ExtractionScratch{held, changes}, progress);
    } catch (const Error& error) {
        // Lists and positions are still collected after an error, so what a failed extraction
        // leaves behind is compared too.
        outcome.error = error.message();
    }
    outcome.positions = progress.positions;
    // The current report's lists are compared only where the previous one
    // was extracted: after its error they are left as they are.
    const bool previousDone = !outcome.error || progress.position() >= start + extractionShare;
    // The previous report's lists are compared in every case, even half filled after its own
    // error.
    outcome.lists = {linesOf(previous), linesOf(prevStart), linesOf(prevEnd)};
    if (previousDone)
        for (const TStringList* list : {&current, &curStart, &curEnd, &held, &changes})
            outcome.lists.push_back(linesOf(*list));
    return outcome;
}

// The reference order. An error thrown by the first call skips the second, so the current report
// stays unextracted and the previous report's error is the one that gets out.
void oneAfterTheOther(const ReportExtraction& previous, const ReportExtraction& current, ExtractionScratch scratch,
                      ProgressIndicator& progress)
{
    kiszed(previous.report, previous.startInventory, previous.endInventory, scratch, progress);
    kiszed(current.report, current.startInventory, current.endInventory, scratch, progress);
}

struct Pair {
    const char* what;
    std::vector<std::string> previous;
    std::vector<std::string> current;
};

// A long report: names that repeat, some spelt in capitals, and a few lost
// and gained.
std::vector<std::string> longReport(const std::string& carried, const std::string& gained, int seed)
{
    std::vector<std::string> lines = {carried};
    for (int i = 0; i < 10000; ++i) {
        // 7919 shares no factor with 6000, so the first 6000 steps give each number once and the
        // other 4000 repeat some. With seed 1, i = 1 gives 7920 % 6000 = 1920, divisible by 3,
        // hence "2 KARD1920"; with seed 2 it gives "2 kard1921".
        const int item = (i * 7919 + seed) % 6000;
        lines.push_back(std::to_string(1 + i % 5) + (item % 3 == 0 ? " KARD" : " kard") + std::to_string(item));
    }
    lines.push_back(gained);
    // Each of the 1000 names comes three times, 1000 steps apart, with the amounts 1, 2 and 3 in
    // some order: six in all, whatever the seed.
    for (int i = 0; i < 3000; ++i)
        lines.push_back(std::to_string(1 + i % 3) + " ital" + std::to_string((i * 31 + seed) % 1000));
    return lines;
}

TEST(BothReports, ExtractLikeTwoExtractionsInTurn)
{
    const std::string carried(std::string("NÁLAD LÉVŐ TÁRGYAK"_cp));
    const std::string gained(std::string("EBBEN A FORDULÓBAN KERÜLT HOZZÁD..."_cp));
    const std::string money(std::string("Pénz:5 arany"_cp));
    // Failure in either report, in both and in neither, and either one empty. Where both are bad,
    // the expected error is the previous report's, as work done in turn stops there.
    const std::vector<Pair> pairs = {
        {"both fine", {carried, "2 kard<BR>1 pajzs", money}, {carried, "3 kard) 1 ital", gained, "1 ital"}},
        {"previous fails", {carried, "abc X"}, {carried, "1 kard"}},
        {"current fails", {carried, "1 kard"}, {carried, "xyz Y"}},
        {"both fail, each its own way", {carried, "abc X"}, {carried, "xyz Y"}},
        {"previous empty", {}, {carried, "1 kard"}},
        {"current empty", {carried, "1 kard"}, {}},
        {"long", longReport(carried, gained, 1), longReport(carried, gained, 2)},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.what);
        // The expectation is computed by the sequential run, not written out, so it follows
        // changes in the extraction itself.
        const Outcome expected = outcomeOf(pair.previous, pair.current, oneAfterTheOther);
        const Outcome got = outcomeOf(pair.previous, pair.current, extractBoth);
        EXPECT_EQ(got.error, expected.error);
        // The whole sequence of positions must match, not just the last one: work done at once may
        // not show its steps out of order.
        EXPECT_EQ(got.positions, expected.positions);
        EXPECT_EQ(got.lists, expected.lists);
    }
}

// Loading: the previous report's error wins, and the current report then
// counts as never read.
TEST(BothReports, LoadLikeTwoLoadsInTurn)
{
    const test::TempDir folder;
    folder.write("A_1.htm", "one\r\ntwo");
    folder.write("A_2.htm", "three");
    std::filesystem::create_directory(folder / "dir.htm"); // there, but cannot be read
    const auto path = [&](const char* name) { return std::optional<std::filesystem::path>(folder / name); };
    // An empty optional stands for a report that is not there, which is no error: its list stays
    // empty and the load goes on.
    const std::optional<std::filesystem::path> missing;
    struct Case {
        const char* what;
        std::optional<std::filesystem::path> previous;
        std::optional<std::filesystem::path> current;
        std::vector<std::string> previousLines;
        std::vector<std::string> currentLines;
        // One step to 5 when the previous report loads or is missing, even if the current one then
        // fails; no step at all when the previous one fails.
        std::vector<int> positions;
        std::optional<std::string> error;
    };
    // In "previous unreadable" the current file is readable, yet its lines must be empty, because
    // a load in turn would not have reached it.
    const std::vector<Case> cases = {
        {"both read", path("A_1.htm"), path("A_2.htm"), {"one", "two"}, {"three"}, {5}, std::nullopt},
        {"previous missing", missing, path("A_2.htm"), {}, {"three"}, {5}, std::nullopt},
        {"current missing", path("A_1.htm"), missing, {"one", "two"}, {}, {5}, std::nullopt},
        {"current unreadable", path("A_1.htm"), path("dir.htm"), {"one", "two"}, {}, {5}, "current"},
        {"previous unreadable", path("dir.htm"), path("A_2.htm"), {}, {}, {}, "previous"},
        {"both unreadable", path("dir.htm"), path("dir.htm"), {}, {}, {}, "previous"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TStringList previous;
        TStringList current;
        RecordingProgress progress(0);
        std::optional<std::string> failed;
        try {
            // The third member is a label that comes back as the error's file, so "previous" and
            // "current" tell which load failed even when both paths are the same directory.
            loadBoth({c.previous, previous, "previous"}, {c.current, current, "current"}, progress);
        } catch (const Error& error) {
            failed = error.file();
        }
        EXPECT_EQ(failed, c.error);
        EXPECT_EQ(progress.positions, c.positions);
        // Checked after errors as well: with only the current report unreadable, the previous
        // one's lines must be kept.
        EXPECT_EQ(linesOf(previous), c.previousLines);
        EXPECT_EQ(linesOf(current), c.currentLines);
    }
}

} // namespace
} // namespace varnok
