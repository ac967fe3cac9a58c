// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/push_button.hpp"

#include "app/controls/keyboard_use.hpp"

#include <QKeyEvent>

namespace varnok {

// Clicks the focused button on a fresh Enter press and leaves other keys to QPushButton.
PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) { setAutoDefault(false); }

void PushButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Shift and the keypad flag still count as plain, since keypad Enter arrives with
    // Qt::KeypadModifier set.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (enter && plain && !isKeyRepeat(*event)) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace varnok
