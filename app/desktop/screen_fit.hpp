// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace varnok {

// Shrinks a window to the free area of its screen (never below its minimum
// size) and moves it onto that area, its frame included where it has one,
// so that a size kept from a larger screen, or a default size larger than a
// small laptop's screen, hides no edge of the window.
void fitToScreen(QWidget& window);

} // namespace varnok
