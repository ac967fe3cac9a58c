// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hostile reports through the real window: a click on "Mehet" ends in the
// listing shown and saved, or in the error box, within a bound, and the folder
// holds nothing new but the result file. On a real X server this catches a
// display that freezes on what the library finishes quickly. The bound is on
// the processor time of the program's process, which a busy machine does not
// stretch as it stretches the time on the clock.
#include "app/controls/spin_edit.hpp"
#include "app/memo/result_memo.hpp"
#include "app/window_fixture.hpp"
#include "support/cpu_time.hpp"
#include "support/hostile_cases.hpp"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <filesystem>

namespace varnok {
namespace {

// What the window adds to a comparison: showing the listing, however long,
// and painting it once.
constexpr double windowSeconds = 3.0;

class HostileWindow : public test::WindowTest, public testing::WithParamInterface<test::HostileCase> {};

TEST_P(HostileWindow, ShowsTheListingOrTheErrorBoxWithinItsBound)
{
    const std::string previous = GetParam().previousReport();
    const std::string hostile = GetParam().report();
    dir.write("ABCD_1.htm", previous);
    dir.write("ABCD_2.htm", hostile);
    TLista& lista = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    ASSERT_EQ(lista.fordszam->text(), "2");

    const test::CpuTime run;
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    lista.eredm->viewport()->repaint();
    QApplication::processEvents();
    const double seconds = run.seconds();

    EXPECT_LT(seconds, 2 * GetParam().seconds + windowSeconds);
    std::printf("[ %s ] %.3f s of processor time\n", GetParam().description, seconds);
    const bool saved = dir.exists("ABCD_1-2.txt");
    if (saved) {
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(lista.Progress->value(), 100);
        EXPECT_FALSE(lista.eredm->toPlainText().isEmpty());
    } else {
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown.front().first, MessageBoxes::Kind::error);
    }
    EXPECT_EQ(dir.read("ABCD_1.htm"), previous);
    EXPECT_EQ(dir.read("ABCD_2.htm"), hostile);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), saved ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Reports, HostileWindow, testing::ValuesIn(test::hostileCases()));

} // namespace
} // namespace varnok
