// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/context_menus.hpp"
#include "app/controls/keyboard_use.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace varnok {
namespace {

// A dialog with a default button, as a message box has.
struct Box {
    QDialog dialog;
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    int clicks = 0;
    Box()
    {
        useKeyboardConventions();
        (new QHBoxLayout(&dialog))->addWidget(ok);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++clicks; });
        dialog.show();
        ok->setFocus();
    }
    void press(bool autoRepeat)
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), autoRepeat);
        QCoreApplication::sendEvent(ok, &key);
    }
    // As X11 sends the keys: from the platform, at a time of their own.
    void fromThePlatform(QEvent::Type type, quint64 time)
    {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        key.setTimestamp(time);
        QSpontaneKeyEvent::setSpontaneous(&key);
        QCoreApplication::instance()->notify(ok, &key);
    }
};

// The repeats of an Enter held since before the box opened leave it open; a
// new press closes it.
TEST(KeyboardUse, AHeldEnterClicksNoDialogButton)
{
    Box box;
    box.press(true);
    box.press(true);
    EXPECT_EQ(box.clicks, 0);
    box.press(false);
    EXPECT_EQ(box.clicks, 1);
}

// X11 sends a key repeat as a release and a press of one time; Qt flags
// only some of them. Each is a repeat all the same; a press after its
// release is a new one.
TEST(KeyboardUse, APressAtTheTimeOfTheReleaseBeforeItIsARepeat)
{
    Box box;
    box.fromThePlatform(QEvent::KeyRelease, 1000);
    box.fromThePlatform(QEvent::KeyPress, 1000);
    box.fromThePlatform(QEvent::KeyRelease, 1033);
    box.fromThePlatform(QEvent::KeyPress, 1033);
    EXPECT_EQ(box.clicks, 0);
    box.fromThePlatform(QEvent::KeyRelease, 1066);
    box.fromThePlatform(QEvent::KeyPress, 1400);
    EXPECT_EQ(box.clicks, 1);
}

// A keyboard menu the platform sends on its own (X11 on the Menu key) is left
// out: the key itself opens the menu, once.
TEST(KeyboardUse, ThePlatformsOwnKeyboardMenuIsLeftOut)
{
    Box box;
    box.dialog.setContextMenuPolicy(Qt::ActionsContextMenu);
    box.dialog.addAction(QStringLiteral("Egy"));
    const auto send = [&](bool spontaneous) {
        return test::menuOpenedBy([&] {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1), box.ok->mapToGlobal(QPoint(1, 1)));
            if (!spontaneous)
                return (void)QCoreApplication::sendEvent(box.ok, &event);
            // As QTest delivers an event from the platform: sendEvent would make it the program's.
            QSpontaneKeyEvent::setSpontaneous(&event);
            QCoreApplication::instance()->notify(box.ok, &event);
        });
    };
    EXPECT_TRUE(send(true).entries.isEmpty());
    EXPECT_EQ(send(false).entries, QStringList{"Egy"});
    EXPECT_EQ(test::menuOpenedBy([&] { QTest::keyClick(box.ok, Qt::Key_Menu); }).entries, QStringList{"Egy"});
}

} // namespace
} // namespace varnok
