// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/screen_fit.hpp"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace varnok {

void fitToScreen(QWidget& window)
{
    const QRect free = window.screen()->availableGeometry();
    // Before the window is shown it has no frame yet; the window manager
    // keeps the frame it adds on the screen.
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize fitting = window.size().boundedTo(free.size() - frame).expandedTo(window.minimumSize());
    if (fitting != window.size())
        window.resize(fitting);
    QRect outer(window.pos(), fitting + frame);
    outer.moveRight(std::min(outer.right(), free.right()));
    outer.moveBottom(std::min(outer.bottom(), free.bottom()));
    outer.moveLeft(std::max(outer.left(), free.left()));
    outer.moveTop(std::max(outer.top(), free.top()));
    if (outer.topLeft() != window.pos())
        window.move(outer.topLeft());
}

} // namespace varnok
