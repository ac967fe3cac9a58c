// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;

namespace varnok {

// What every window of the program does for a keyboard user, set once for
// the whole application (a second call does nothing):
// - The focused control shows its focus from the moment its window opens.
//   Qt's styles (Fusion, Windows) draw focus frames only in a window that
//   carries Qt::WA_KeyboardFocusChange, which Qt sets on the first Tab; each
//   window carries it from its start.
// - The Menu key and Shift+F10 open the context menu of the control that has
//   the focus, on every platform alike. The keyboard menu events some
//   platforms send on their own (X11 on the Menu key, Windows on both) are
//   left out, so that one key opens one menu.
// - A held Enter clicks no dialog button on its key repeats, so that a box
//   opened by the first press stays open.
void useKeyboardConventions();

// True for a key press that repeats a key held down: Qt's own flag, or a
// press that comes at the very time of the key's release before it. X11
// sends each repeat as a release and a press of one timestamp, and Qt's flag
// misses the pairs whose press has not yet arrived when it reads the
// release. Needs useKeyboardConventions, which notes the releases.
bool isKeyRepeat(const QKeyEvent& press);

} // namespace varnok
