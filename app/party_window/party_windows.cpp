// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/party_window/party_windows.hpp"

#include "app/desktop/owned_windows.hpp"
#include "app/party_window/party_window.hpp"

namespace varnok {

// Keeps one party window per folder for each owner. A window is looked for among those the owner
// has open, by sameFolder, and a new one is made only when none fits, with the owner as its
// parent.
PartyWindow* showPartyWindow(QWidget& owner, const ReportFolder& folder)
{
    for (PartyWindow* window : openOwnedWindows<PartyWindow>(owner))
        if (sameFolder(window->folder(), folder)) {
            bringToFront(*window);
            return window;
        }
    auto* window = new PartyWindow(folder, &owner);
    showOwnedWindow(*window);
    return window;
}

void closePartyWindowsOutside(QWidget& owner, const ReportFolder& folder)
{
    closeOwnedWindowsOutside<PartyWindow>(owner, folder);
}

} // namespace varnok
