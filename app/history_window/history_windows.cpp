// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_windows.hpp"

#include "app/desktop/owned_windows.hpp"
#include "app/history_window/history_window.hpp"
#include "report/name_comparison.hpp"

namespace varnok {

// Reuses an owner's open history window where it can: the folder is matched by sameFolder and the
// code by compareNames, not by plain string equality, and a new window is made only when the loop
// finds no match.
HistoryWindow* showHistoryWindow(QWidget& owner, const ReportFolder& folder, const std::string& code)
{
    for (HistoryWindow* window : openOwnedWindows<HistoryWindow>(owner))
        if (sameFolder(window->folder(), folder) && compareNames(window->code(), code) == 0) {
            bringToFront(*window);
            return window;
        }
    // Parented to owner, which deletes it if it still exists then.
    auto* window = new HistoryWindow(folder, code, &owner);
    showOwnedWindow(*window);
    return window;
}

void closeHistoryWindowsOutside(QWidget& owner, const ReportFolder& folder)
{
    closeOwnedWindowsOutside<HistoryWindow>(owner, folder);
}

} // namespace varnok
