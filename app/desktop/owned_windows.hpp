// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/report_folder.hpp"

#include <QList>
#include <QWidget>

// The windows a window opens over its folder (the history's, the party's):
// each a window of its own that closes with its owner.
namespace varnok {

// Whether two folders are the same folder as the windows name them.
bool sameFolder(const ReportFolder& a, const ReportFolder& b);

// Shows a window that is open in front, no longer minimised.
void bringToFront(QWidget& window);

// Owner's windows of that kind still open; one closed waits for its deletion
// hidden.
template <class Window>
QList<Window*> openOwnedWindows(QWidget& owner)
{
    QList<Window*> open;
    for (Window* window : owner.findChildren<Window*>(Qt::FindDirectChildrenOnly))
        if (!window->isHidden())
            open.append(window);
    return open;
}

// Closes owner's windows of that kind over every folder but folder: they
// would show and follow the reports of a folder the owner no longer shows.
template <class Window>
void closeOwnedWindowsOutside(QWidget& owner, const ReportFolder& folder)
{
    for (Window* window : openOwnedWindows<Window>(owner))
        if (!sameFolder(window->folder(), folder))
            window->close();
}

// Esc and Ctrl+W close window, wherever its focus is.
void addClosingKeys(QWidget& window);

// Shows window, a new window of owner, deleted once it is closed.
void showOwnedWindow(QWidget& window);

} // namespace varnok
