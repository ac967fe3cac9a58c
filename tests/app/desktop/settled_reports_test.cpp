// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/settled_reports.hpp"
#include "app/report_writing.hpp"
#include "support/temp_dir.hpp"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace varnok {
namespace {

using std::chrono::milliseconds;

// Far above any quiet period here, as a busy machine delays its events; a
// wait that ends early costs nothing.
constexpr int waitMilliseconds = 60000;

class SettledReportsTest : public testing::Test {
protected:
    static constexpr milliseconds quiet{100};
    test::TempDir dir;

    void SetUp() override { SettledReports::setQuietPeriod(quiet); }
    void TearDown() override { SettledReports::setQuietPeriod(SettledReports::defaultQuietPeriod); }

    // Waits five quiet periods: long enough for a change to be told, were it
    // going to be (a test that expects nothing told can only be weaker on a
    // busy machine, never wrong).
    static void waitPastTheQuietPeriod() { QTest::qWait(5 * static_cast<int>(quiet.count())); }
};

TEST_F(SettledReportsTest, TellsReportsAddedWrittenInPlaceAndRemovedOnceEach)
{
    dir.write("ABCD_1.htm", "x");
    SettledReports watch;
    QSignalSpy settled(&watch, &SettledReports::settled);
    watch.watch(dir.path());
    waitPastTheQuietPeriod();
    EXPECT_EQ(settled.size(), 0); // the reports there at the start count as told

    dir.write("ABCD_2.HTM", "y");
    ASSERT_TRUE(settled.wait(waitMilliseconds));
    dir.write("ABCD_2.HTM", "yy"); // in place
    ASSERT_TRUE(settled.wait(waitMilliseconds));
    dir.write("ABCD_3.html", "z");
    ASSERT_TRUE(settled.wait(waitMilliseconds));
    std::filesystem::remove(dir / "ABCD_1.htm");
    ASSERT_TRUE(settled.wait(waitMilliseconds));
    waitPastTheQuietPeriod();
    EXPECT_EQ(settled.size(), 4);
}

TEST_F(SettledReportsTest, OtherFilesAndAStoppedWatchTellNothing)
{
    SettledReports watch;
    QSignalSpy settled(&watch, &SettledReports::settled);
    watch.watch(dir.path());
    dir.write("ABCD_1-2.txt", "listing");
    dir.write("ABCD_tortenet.csv", "history");
    waitPastTheQuietPeriod();
    EXPECT_EQ(settled.size(), 0);

    watch.stop();
    dir.write("ABCD_1.htm", "x");
    waitPastTheQuietPeriod();
    EXPECT_EQ(settled.size(), 0);
}

// A report still being written is not told: only once it has kept its size
// and time for the quiet period. The real period, a second: the writer's
// steps come 50 ms apart.
TEST(SettledReportsDefault, TellsAReportOnlyOnceItHasBeenQuietForASecond)
{
    ASSERT_EQ(SettledReports::quietPeriod(), milliseconds(1000));
    test::TempDir dir;
    SettledReports watch;
    QSignalSpy settled(&watch, &SettledReports::settled);
    watch.watch(dir.path());

    const std::string report(2000, 'x');
    const auto lastWrite = test::writeInSteps(dir / "ABCD_1.htm", test::piecesOf(report, 100), milliseconds(50),
                                              SettledReports::quietPeriod(), [&](bool mayHaveBeenQuiet) {
                                                  if (!mayHaveBeenQuiet)
                                                      EXPECT_EQ(settled.size(), 0);
                                              });
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled.size() > 0; }, waitMilliseconds));
    // Not before a second after the last step (a few milliseconds allowed
    // for the clocks' rounding).
    EXPECT_GE(std::chrono::steady_clock::now() - lastWrite, milliseconds(995));
    EXPECT_EQ(settled.size(), 1);
}

} // namespace
} // namespace varnok
