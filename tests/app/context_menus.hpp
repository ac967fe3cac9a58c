// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace varnok::test {

// The context menu that press opened: its entries top to bottom ("-" for a
// separator) and where it stood; no entries when none opened. The menu is
// read, handed to whileOpen, and closed from within its own event loop.
struct OpenedMenu {
    QStringList entries;
    QRect geometry;
};

inline OpenedMenu menuOpenedBy(const std::function<void()>& press, const std::function<void(QMenu&)>& whileOpen = {})
{
    OpenedMenu opened;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        look.stop();
        for (const QAction* entry : menu->actions())
            opened.entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        opened.geometry = menu->geometry();
        if (whileOpen)
            whileOpen(*menu);
        menu->close();
    });
    look.start();
    press();
    QCoreApplication::processEvents(); // a menu that did not wait for its choice
    return opened;
}

// The two keys that open the context menu where the focus is, for
// parameterised tests.
struct MenuKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

inline const auto menuKeys =
    testing::Values(MenuKey{"Menu", Qt::Key_Menu, Qt::NoModifier}, MenuKey{"ShiftF10", Qt::Key_F10, Qt::ShiftModifier});

inline std::string menuKeyName(const testing::TestParamInfo<MenuKey>& info) { return info.param.name; }

} // namespace varnok::test
