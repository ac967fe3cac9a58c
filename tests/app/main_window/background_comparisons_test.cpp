// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window/background_comparisons.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace varnok {
namespace {

using Outcome = BackgroundComparisons::Outcome;

// The examples in a folder of their own.
void copyExamples(const test::TempDir& dir)
{
    for (const auto& entry : std::filesystem::directory_iterator(VARNOK_EXAMPLES_DIR))
        std::filesystem::copy_file(entry.path(), dir.path() / entry.path().filename());
}

// What the comparisons' thread hands back, kept for the test's thread.
struct Outcomes {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::pair<std::string, Outcome>> byTurn; // "CODE TURN", outcome

    BackgroundComparisons::Finished keep()
    {
        return [this](const BackgroundComparisons::Job& job, const Outcome& outcome) {
            const std::scoped_lock lock(mutex);
            byTurn.emplace_back(job.code + " " + job.turnText, outcome);
            arrived.notify_all();
        };
    }
    bool waitFor(std::size_t count)
    {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, std::chrono::minutes(2), [&] { return byTurn.size() >= count; });
    }
};

// Jobs run one after another on their own thread, in the order given, while
// the test's thread runs the same comparisons in another folder: each writes
// the same result file, and a refusal or an error comes back as its text.
TEST(BackgroundComparisons, RunBesideTheWindowsThreadAndWriteTheSameFiles)
{
    test::TempDir background, foreground;
    copyExamples(background);
    copyExamples(foreground);
    background.write("ZSUZ_6.htm", "nem HTML\r\n");
    Outcomes outcomes;
    {
        BackgroundComparisons comparisons(outcomes.keep());
        for (int round = 0; round < 3; ++round) {
            comparisons.add({ReportFolder(background.path()), "TARK", "13"});
            comparisons.add({ReportFolder(background.path()), "ZSUZ", "5"});
            comparisons.add({ReportFolder(background.path()), "TARK", "15"});
            comparisons.add({ReportFolder(background.path()), "ZSUZ", "6"});
        }
        for (int round = 0; round < 3; ++round) {
            EXPECT_TRUE(BackgroundComparisons::run({ReportFolder(foreground.path()), "TARK", "13"}).written);
            EXPECT_TRUE(BackgroundComparisons::run({ReportFolder(foreground.path()), "ZSUZ", "5"}).written);
        }
        ASSERT_TRUE(outcomes.waitFor(12));
    }
    const std::scoped_lock lock(outcomes.mutex);
    ASSERT_EQ(outcomes.byTurn.size(), 12u);
    for (std::size_t i = 0; i < outcomes.byTurn.size(); i += 4) {
        EXPECT_EQ(outcomes.byTurn[i].first, "TARK 13");
        EXPECT_TRUE(outcomes.byTurn[i].second.written);
        EXPECT_TRUE(outcomes.byTurn[i + 1].second.written);
        EXPECT_FALSE(outcomes.byTurn[i + 2].second.written);
        EXPECT_EQ(outcomes.byTurn[i + 2].second.message,
                  "K\xE9t egym\xE1st k\xF6vet\xF5 fordul\xF3ra van sz\xFCks\xE9gem!");
        EXPECT_FALSE(outcomes.byTurn[i + 3].second.written);
        EXPECT_EQ(outcomes.byTurn[i + 3].second.file, "ZSUZ_6.htm");
    }
    EXPECT_EQ(background.read("TARK_12-13.txt"), foreground.read("TARK_12-13.txt"));
    EXPECT_EQ(background.read("ZSUZ_4-5.txt"), foreground.read("ZSUZ_4-5.txt"));
}

// Going away while jobs wait ends the thread (after the job under way; how
// many ran before depends on the machine) and leaves no file half written.
TEST(BackgroundComparisons, GoingAwayWithJobsWaitingEndsTheThread)
{
    test::TempDir dir;
    copyExamples(dir);
    Outcomes outcomes;
    {
        BackgroundComparisons comparisons(outcomes.keep());
        for (int job = 0; job < 200; ++job)
            comparisons.add({ReportFolder(dir.path()), "TARK", "13"});
        ASSERT_TRUE(outcomes.waitFor(1));
    }
    const std::scoped_lock lock(outcomes.mutex);
    for (const auto& [turn, outcome] : outcomes.byTurn)
        EXPECT_TRUE(outcome.written) << turn;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().extension(), ".varnok-new") << entry.path(); // a scratch file left behind
}

} // namespace
} // namespace varnok
