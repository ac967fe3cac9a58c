// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/centred_message_box.hpp"

#include <QScreen>

namespace varnok {

// Shows a one-button message box and moves it to the middle of the screen's available area each
// time it is shown.
CentredMessageBox::CentredMessageBox(Icon icon, const QString& caption, const QString& text, QScreen* screen,
                                     QWidget* parent)
    : QMessageBox(icon, caption, text, QMessageBox::Ok, parent), screen_(screen)
{
    if (!parent && screen)
        setScreen(screen);
}

void CentredMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event); // gives the box its final size
    if (!screen_)
        return;
    // The frame includes the title bar, and move() takes the frame's corner, so the whole window
    // is centred.
    QRect frame = frameGeometry();
    frame.moveCenter(screen_->availableGeometry().center());
    move(frame.topLeft());
}

} // namespace varnok
