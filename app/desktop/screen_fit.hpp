// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace varnok {

// Shrinks a window to the free area of its screen (never below its minimum
// size) and moves it onto that area, its frame included, so that a size
// kept from a larger screen, a default size larger than a small or scaled
// screen, or a place near the screen's edge hides no edge of the window.
// Every window of the program calls it before it is first shown. A window
// is framed only once the window manager has taken it: until then the fit
// counts the frame of another window of the program that has one (the
// manager frames them alike), and it is made once more when the window's
// own frame is first known, never later, so that a window the user moves
// stays where it was put.
void fitToScreen(QWidget& window);

// The place of a window's outer rectangle (its frame included) that fits
// free: outer's size shrunk to free's (never below minimum plus frame), and
// outer moved inside free, or to its top left corner when it is larger.
QRect fittedOuter(const QRect& outer, const QMargins& frame, const QSize& minimum, const QRect& free);

} // namespace varnok
