// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history read on other threads while the comparison and other histories
// run: every thread compares names with state of its own. Run under
// ThreadSanitizer by the tsan preset.
#include "compare/comparison_run.hpp"
#include "history/history_csv.hpp"
#include "history/turn_history.hpp"
#include "report/cp1250.hpp"
#include "report/name_comparison.hpp"
#include "report/progress_indicator.hpp"
#include "support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <latch>
#include <thread>

namespace varnok {
namespace {

using namespace varnok::literals;

// Builds histories on worker threads, next to comparisons or other histories in the same folder,
// and requires the results that a single thread gives. Stopping a build from another thread and
// comparing names on a new thread are checked as well. What a worker writes is read only after
// that worker has been joined, so the tests add no data race of their own.
struct NoWindow : ListingView, MessageSink {
    void showLines(const TStringList& /*lines*/) override {}
    // These runs should give no message; if one comes, the whole test program ends at once.
    void showMessage(std::string_view /*text*/) override { std::abort(); }
};

class ThreadedHistory : public testing::Test {
protected:
    test::TempDir dir;

    void SetUp() override
    {
        // The tests work on copies because a comparison writes its result file into the folder it
        // reads.
        for (const auto& entry : std::filesystem::directory_iterator(VARNOK_EXAMPLES_DIR))
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
    }

    std::string historyCsvOf(std::string_view code) const
    {
        const auto table = buildHistory(ReportFolder(dir.path()), code);
        return table ? historyCsv(*table) : std::string();
    }

    // One comparison as "Mehet" runs it; the result file's bytes.
    std::string compare(std::string_view code, std::string_view turn, const char* resultName) const
    {
        // The lists are local, so no state passes from one comparison to the next except through
        // the folder.
        TStringList prevReport, curReport, prevStart, prevEnd, curStart, curEnd, held, changes, result;
        RecordingProgress progress;
        NoWindow window;
        runComparison(ReportFolder(dir.path()), code, turn,
                      {prevReport, curReport, prevStart, prevEnd, curStart, curEnd, held, changes, result}, progress,
                      window, window);
        return dir.read(resultName);
    }
};

TEST_F(ThreadedHistory, ReadsWhileTheWindowsThreadCompares)
{
    // Both yardsticks are computed before the worker starts, while nothing else runs.
    const std::string expectedHistory = historyCsvOf("TARK");
    const std::string expectedListing = compare("ZSUZ", "5", "ZSUZ_4-5.txt");

    std::vector<std::string> histories;
    {
        // Only the worker touches the vector until the end of this block, where the jthread's
        // destructor joins it. Reading the vector inside the block would need a lock.
        std::jthread worker([&] {
            for (int round = 0; round < 5; ++round)
                histories.push_back(historyCsvOf("TARK"));
        });
        for (int round = 0; round < 5; ++round)
            EXPECT_EQ(compare("ZSUZ", "5", "ZSUZ_4-5.txt"), expectedListing);
    }
    EXPECT_THAT(histories, testing::Each(expectedHistory));
}

TEST_F(ThreadedHistory, TwoHistoriesAtOnceGiveTheSameTable)
{
    std::string first;
    std::string second;
    {
        std::jthread one([&] { first = historyCsvOf("ZSUZ"); });
        std::jthread two([&] { second = historyCsvOf("ZSUZ"); });
    }
    // Both threads have been joined by now, so this third history is built alone and serves as the
    // yardstick.
    EXPECT_EQ(first, historyCsvOf("ZSUZ"));
    EXPECT_EQ(second, first);
}

TEST_F(ThreadedHistory, StopsWhenAnotherThreadAsks)
{
    std::stop_source stop;
    std::latch firstReportRead(1);
    std::optional<HistoryTable> table;
    std::jthread worker([&] {
        table = buildHistory(
            ReportFolder(dir.path()), "TARK",
            [&](int read, int) {
                // Only the first call holds the build up; later calls return at once.
                if (read != 1)
                    return;
                firstReportRead.count_down();
                // The worker waits here until the stop is asked for. Without this it could finish
                // all the reports before the main thread gets to ask, and a table would come back.
                while (!stop.stop_requested())
                    std::this_thread::yield();
            },
            stop.get_token());
    });
    // This wait ends only if the build reports its first report as read; a build that never did so
    // would hang the test.
    firstReportRead.wait();
    stop.request_stop();
    // Joined by hand because the table is read on the next line, before the destructor would do
    // it.
    worker.join();
    EXPECT_FALSE(table.has_value());
}

TEST_F(ThreadedHistory, EveryThreadComparesInThePinnedLocale)
{
    int order = 0;
    // Byte order would put csizma first, since s comes before u. The thread sets no locale itself,
    // so the right order has to come from compareNames.
    std::jthread([&] { order = compareNames("cukor", "csizma"); }).join();
    EXPECT_LT(order, 0); // Hungarian: cs is a letter after c
}

} // namespace
} // namespace varnok
