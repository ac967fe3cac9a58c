// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_windows.hpp"

#include "app/desktop/folder_names.hpp"
#include "app/history_window/history_window.hpp"
#include "report/name_comparison.hpp"

namespace varnok {
namespace {

bool sameFolder(const ReportFolder& a, const ReportFolder& b)
{
    return folderText(a.directory()) == folderText(b.directory());
}

// Owner's history windows still open; one closed waits for its deletion
// hidden.
QList<HistoryWindow*> openHistoryWindows(QWidget& owner)
{
    QList<HistoryWindow*> open;
    for (HistoryWindow* window : owner.findChildren<HistoryWindow*>(Qt::FindDirectChildrenOnly))
        if (!window->isHidden())
            open.append(window);
    return open;
}

} // namespace

HistoryWindow* showHistoryWindow(QWidget& owner, const ReportFolder& folder, const std::string& code)
{
    for (HistoryWindow* window : openHistoryWindows(owner))
        if (sameFolder(window->folder(), folder) && compareNames(window->code(), code) == 0) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->raise();
            window->activateWindow();
            return window;
        }
    auto* window = new HistoryWindow(folder, code, &owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void closeHistoryWindowsOutside(QWidget& owner, const ReportFolder& folder)
{
    for (HistoryWindow* window : openHistoryWindows(owner))
        if (!sameFolder(window->folder(), folder))
            window->close();
}

} // namespace varnok
