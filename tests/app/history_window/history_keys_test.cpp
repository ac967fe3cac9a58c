// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history by keyboard alone: Tab through its controls, arrows in its
// table, the table's context menu on the Menu key and Shift+F10.

#include "app/context_menus.hpp"
#include "app/history_window/history_fixture.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace varnok {
namespace {

using testing::ElementsAre;

class HistoryKeys : public test::HistoryWindowTest {
protected:
    HistoryWindow& openActive()
    {
        copyExamples();
        HistoryWindow& window = openHistory();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
    static QWidget* tabFrom(QWidget* widget)
    {
        QTest::keyClick(widget, Qt::Key_Tab);
        return QApplication::focusWidget();
    }
};

// Tab goes once round the controls in sight, each of which shows it has the
// focus; in the table, the arrows move among the cells.
TEST_F(HistoryKeys, TabGoesRoundTheControlsAndLeavesTheTable)
{
    HistoryWindow& window = openActive();
    window.filterEdit->setFocus();
    std::vector<QWidget*> stops;
    for (QWidget* at = window.filterEdit; stops.size() < 6;)
        stops.push_back(at = tabFrom(at));
    QWidget* tabBar = window.tabs->findChild<QTabBar*>();
    EXPECT_THAT(stops, ElementsAre(window.copyButton, window.saveButton, window.tableView, tabBar, window.filterEdit,
                                   window.copyButton));
    EXPECT_TRUE(window.testAttribute(Qt::WA_KeyboardFocusChange));

    // The table opens at the latest turn, its last column: start left of it.
    window.tableView->setFocus();
    window.tableView->setCurrentIndex(window.tableView->model()->index(0, 1));
    const QModelIndex start = window.tableView->currentIndex();
    QTest::keyClick(window.tableView, Qt::Key_Right);
    EXPECT_EQ(window.tableView->currentIndex(), start.siblingAtColumn(start.column() + 1));
    QTest::keyClick(window.tableView, Qt::Key_Down);
    EXPECT_EQ(window.tableView->currentIndex().row(), start.row() + 1);
}

class HistoryMenuKeys : public HistoryKeys, public testing::WithParamInterface<test::MenuKey> {};

// The table's menu, the window's, offers the window's buttons, the guide and
// its closing, at the chosen cell; the buttons and the tabs open the same.
TEST_P(HistoryMenuKeys, OpenTheWindowsMenuAtTheChosenCell)
{
    HistoryWindow& window = openActive();
    const auto press = [&](QWidget* widget) {
        widget->setFocus();
        return test::menuOpenedBy([&] { QTest::keyClick(widget, GetParam().key, GetParam().modifiers); });
    };
    const test::OpenedMenu menu = press(window.tableView);
    const QStringList entries{"&Másolás", "Mentés &CSV-ként…", "-", "Súgó", "Bezárás"};
    EXPECT_EQ(menu.entries, entries);
    const QRect cell = window.tableView->visualRect(window.tableView->currentIndex());
    EXPECT_TRUE(cell.contains(window.tableView->viewport()->mapFromGlobal(menu.geometry.topLeft())))
        << menu.geometry.x() << "," << menu.geometry.y();
    EXPECT_EQ(press(window.copyButton).entries, entries);
    EXPECT_EQ(press(window.tabs->findChild<QTabBar*>()).entries, entries);
}

INSTANTIATE_TEST_SUITE_P(MenuAndShiftF10, HistoryMenuKeys, test::menuKeys, test::menuKeyName);

} // namespace
} // namespace varnok
