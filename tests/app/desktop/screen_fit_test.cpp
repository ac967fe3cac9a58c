// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/remembered_settings.hpp"
#include "app/desktop/screen_fit.hpp"
#include "app/history_window/history_fixture.hpp"

#include <QHeaderView>
#include <QProgressBar>
#include <QScreen>

#include <gmock/gmock.h>

#include <sstream>

namespace varnok {
namespace {

// Lets failures print rectangles readably.
std::string placeText(const QRect& place)
{
    std::ostringstream text;
    text << place.width() << "x" << place.height() << " at " << place.x() << "," << place.y();
    return text.str();
}

TEST(FittedOuter, ShrinksAndMovesOntoTheFreeArea)
{
    const QRect free(0, 30, 1366, 738); // a panel above
    const QMargins frame(4, 24, 4, 4);
    const QSize minimum(507, 177);
    struct Case {
        const char* what;
        QRect outer;
        QRect fitted;
    };
    for (const Case& one : {
             Case{"fits", QRect(299, 232, 515, 205), QRect(299, 232, 515, 205)},
             Case{"past the bottom", QRect(299, 632, 515, 205), QRect(299, 563, 515, 205)},
             Case{"past the right and above", QRect(1000, 0, 515, 205), QRect(851, 30, 515, 205)},
             Case{"taller than the screen", QRect(0, 0, 908, 900), QRect(0, 30, 908, 738)},
             Case{"larger than the screen", QRect(-50, 100, 2000, 900), QRect(0, 30, 1366, 738)},
             Case{"below its minimum", QRect(10, 40, 100, 100), QRect(10, 40, 515, 205)},
         })
        EXPECT_EQ(fittedOuter(one.outer, frame, minimum, free), one.fitted) << one.what;

    // A screen smaller than the window's minimum: its top left corner stays
    // in sight, where its title and its first controls are.
    EXPECT_EQ(fittedOuter(QRect(200, 200, 515, 205), frame, minimum, QRect(0, 0, 400, 150)), QRect(0, 0, 515, 205));
}

// Both windows stand whole, frames included, inside the screen's free area
// at any scale (run at 150 % and 200 % on a 1366 × 768 screen, with and
// without a window manager), and the history gives its table at least half
// of its height: rows enough to read.
class ScreenFit : public test::HistoryWindowTest {
protected:
    // Under a window manager a window is framed a moment after it shows.
    static void waitForTheFrame(QWidget& window)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        if (qEnvironmentVariableIsEmpty("VARNOK_TEST_WINDOW_MANAGER"))
            return;
        EXPECT_TRUE(test::waitUntil([&] { return window.frameGeometry() != window.geometry(); }))
            << "no frame around " << window.objectName().toStdString();
        QTest::qWait(200); // the fit that follows the frame
    }

    static void expectInside(QWidget& window, const QRect& free)
    {
        EXPECT_TRUE(
            test::waitUntil([&] { return free.contains(window.frameGeometry()); }, std::chrono::milliseconds(5000)))
            << window.objectName().toStdString() << ": " << placeText(window.frameGeometry()) << " on "
            << placeText(free);
    }
};

TEST_F(ScreenFit, BothWindowsStandInsideTheScreenWithTheirFrames)
{
    copyExamples();
    TLista& lista = open();
    const QRect free = lista.screen()->availableGeometry();
    waitForTheFrame(lista);
    expectInside(lista, free);
    EXPECT_TRUE(free.contains(lista.Progress->mapToGlobal(lista.Progress->rect().bottomRight())));

    QTest::mouseClick(lista.historyButton, Qt::LeftButton);
    history = lista.findChild<HistoryWindow*>();
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(test::waitUntil([this] { return !history->loader().running(); }));
    waitForTheFrame(*history);
    expectInside(*history, free);
    const QTableView& table = *history->tableView;
    EXPECT_GE(2 * table.height(), history->height()) << table.height() << " of " << history->height();
    const int rowsInSight = (table.viewport()->height()) / table.verticalHeader()->defaultSectionSize();
    EXPECT_GE(rowsInSight, 4);
}

TEST_F(ScreenFit, ASizeKeptFromALargerScreenIsShrunkFrameIncluded)
{
    copyExamples();
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    rememberWindowSize(free.size() + QSize(400, 300));
    TLista& lista = open();
    waitForTheFrame(lista);
    expectInside(lista, free);
}

} // namespace
} // namespace varnok
