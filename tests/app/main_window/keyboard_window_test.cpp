// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window by keyboard alone: the focus seen from the start, the
// context menus on the Menu key and Shift+F10, Ctrl+Q, a held Enter.

#include "app/context_menus.hpp"
#include "app/controls/drop_down_list.hpp"
#include "app/controls/spin_edit.hpp"
#include "app/desktop/remembered_settings.hpp"
#include "app/history_window/history_window.hpp"
#include "app/memo/result_memo.hpp"
#include "app/window_fixture.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <algorithm>

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class Keyboard : public test::WindowTest {
protected:
    TLista& openActive()
    {
        writeReports({"ABCD_5.htm", "ABCD_6.htm"});
        TLista& lista = open();
        lista.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&lista));
        return lista;
    }
};

// The window opens with its focus on the character box, drawn as the style
// draws a focus reached by Tab.
TEST_F(Keyboard, TheFocusIsDrawnFromTheStart)
{
    TLista& lista = openActive();
    EXPECT_EQ(QApplication::focusWidget(), lista.Karszam);
    EXPECT_TRUE(lista.testAttribute(Qt::WA_KeyboardFocusChange));
    const QImage shown = lista.Karszam->grab().toImage();
    lista.setAttribute(Qt::WA_KeyboardFocusChange, false);
    const QImage asBefore = lista.Karszam->grab().toImage();
    EXPECT_NE(shown, asBefore) << "the focus frame is what the attribute adds";
}

// Every window the program opens shows its focus from the start too.
TEST_F(Keyboard, EveryWindowShowsItsFocusFromTheStart)
{
    openActive();
    QWidget other;
    other.show();
    EXPECT_TRUE(other.testAttribute(Qt::WA_KeyboardFocusChange));
}

class MenuKeys : public Keyboard, public testing::WithParamInterface<test::MenuKey> {
protected:
    test::OpenedMenu pressOn(QWidget* widget)
    {
        widget->setFocus();
        return test::menuOpenedBy([&] { QTest::keyClick(widget, GetParam().key, GetParam().modifiers); });
    }
    static QStringList windowEntries() { return {"Mappa választása…", "Történet…", "Csapat…", "Súgó", "Névjegy…"}; }
};

// The memo's menu holds its text entries and, after them, the window's own.
TEST_P(MenuKeys, OpenTheMemosMenuWithTheWindowsEntries)
{
    TLista& lista = openActive();
    const test::OpenedMenu menu = pressOn(lista.eredm);
    ASSERT_GT(menu.entries.size(), 6);
    EXPECT_THAT(menu.entries.mid(menu.entries.size() - 6),
                ElementsAre("-", "Mappa választása…", "Történet…", "Csapat…", "Súgó", "Névjegy…"));
    EXPECT_TRUE(menu.entries.contains(QCoreApplication::translate("QWidgetTextControl", "&Copy")));
    // Under the caret, at the memo's top left corner.
    const QPoint memoCorner = lista.eredm->mapToGlobal(QPoint(0, 0));
    EXPECT_LT((menu.geometry.topLeft() - memoCorner).manhattanLength(), 40)
        << menu.geometry.x() << "," << menu.geometry.y();
}

// The character box has no menu of its own: the window's opens there.
TEST_P(MenuKeys, OpenTheWindowsMenuOnTheCharacterBox)
{
    TLista& lista = openActive();
    const test::OpenedMenu menu = pressOn(lista.Karszam);
    EXPECT_EQ(menu.entries, windowEntries());
    EXPECT_TRUE(lista.Karszam->rect().contains(lista.Karszam->mapFromGlobal(menu.geometry.topLeft())));
}

// The turn box opens its own text menu.
TEST_P(MenuKeys, OpenTheTurnBoxsOwnMenu)
{
    TLista& lista = openActive();
    const test::OpenedMenu menu = pressOn(lista.fordszam);
    const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
    EXPECT_TRUE(std::any_of(menu.entries.begin(), menu.entries.end(), [&](const QString& entry) {
        return entry.startsWith(copy);
    })) << menu.entries.join('|').toStdString();
}

// "Mehet" has no menu of its own either.
TEST_P(MenuKeys, OpenTheWindowsMenuOnTheButtons)
{
    TLista& lista = openActive();
    EXPECT_EQ(pressOn(lista.Button1).entries, windowEntries());
    EXPECT_EQ(pressOn(lista.historyButton).entries, windowEntries());
    EXPECT_EQ(pressOn(lista.partyButton).entries, windowEntries());
}

INSTANTIATE_TEST_SUITE_P(MenuAndShiftF10, MenuKeys, test::menuKeys, test::menuKeyName);

// A right click on the memo shows the same entries, where the mouse is.
TEST_F(Keyboard, RightClickOnTheMemoShowsTheWindowsEntriesToo)
{
    TLista& lista = openActive();
    QWidget* view = lista.eredm->viewport();
    const QPoint at(30, 20);
    const test::OpenedMenu menu = test::menuOpenedBy([&] {
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
        QCoreApplication::sendEvent(view, &click);
    });
    EXPECT_THAT(menu.entries, IsSupersetOf({"Mappa választása…", "Történet…", "Csapat…", "Súgó", "Névjegy…"}));
    EXPECT_EQ(menu.geometry.topLeft(), view->mapToGlobal(at));
}

// A menu open takes the keys: Shift+F10 in it opens no second one.
TEST_F(Keyboard, MenuKeysInAnOpenMenuOpenNoOther)
{
    TLista& lista = openActive();
    lista.Karszam->setFocus();
    int others = 0;
    const test::OpenedMenu menu =
        test::menuOpenedBy([&] { QTest::keyClick(lista.Karszam, Qt::Key_F10, Qt::ShiftModifier); },
                           [&](QMenu& open) {
                               // A second menu would wait for its choice: this closes it.
                               QTimer::singleShot(0, [&] {
                                   if (QWidget* other = QApplication::activePopupWidget(); other && other != &open) {
                                       ++others;
                                       other->close();
                                   }
                               });
                               QTest::keyClick(&open, Qt::Key_F10, Qt::ShiftModifier);
                               QCoreApplication::processEvents();
                           });
    EXPECT_FALSE(menu.entries.isEmpty());
    EXPECT_EQ(others, 0);
}

// Ctrl+Q ends the program from the main window and from the history, closing
// every window as their close buttons do (the size is remembered).
TEST_F(Keyboard, CtrlQEndsTheProgramFromAnyWindow)
{
    for (const bool fromHistory : {false, true}) {
        SCOPED_TRACE(fromHistory ? "from the history" : "from the main window");
        TLista& lista = openActive();
        lista.resize(600, 250);
        QTest::mouseClick(lista.historyButton, Qt::LeftButton);
        QPointer<HistoryWindow> history = lista.findChild<HistoryWindow*>();
        ASSERT_NE(history, nullptr);
        history->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(history));
        QWidget* from = fromHistory ? static_cast<QWidget*>(history->tableView) : lista.eredm;
        from->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(from->window()));
        from->setFocus();

        QTimer safetyNet; // a safety net, not the expected way out
        safetyNet.setSingleShot(true);
        QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        safetyNet.start(5000);
        QTimer::singleShot(0, from, [from] { QTest::keyClick(from, Qt::Key_Q, Qt::ControlModifier); });
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_FALSE(lista.isVisible());
        EXPECT_TRUE(history.isNull() || !history->isVisible());
        EXPECT_EQ(rememberedWindowSize(), std::optional(QSize(600, 250)));
        window.reset();
    }
}

// Key repeats of a held Enter run "Mehet" once: the box of a refused run
// opens once and stays.
TEST_F(Keyboard, AHeldEnterRunsMehetOnce)
{
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    lista.fordszam->setFocus();
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(lista.fordszam, &first);
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QCoreApplication::sendEvent(lista.fordszam, &held);
        QKeyEvent heldOnTheBox(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QCoreApplication::sendEvent(lista.Karszam, &heldOnTheBox);
    }
    EXPECT_THAT(shown, ElementsAre(plain("Két egymást követő fordulóra van szükségem!")));
}

} // namespace
} // namespace varnok
