// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/owned_windows.hpp"

#include "app/desktop/folder_names.hpp"

#include <QAction>

namespace varnok {

// Compares the cleaned absolute texts, not the folders on disk, so a symbolic link and its target
// count as different.
bool sameFolder(const ReportFolder& a, const ReportFolder& b)
{
    return folderText(a.directory()) == folderText(b.directory());
}

void bringToFront(QWidget& window)
{
    // Clears only the minimised bit, so a maximised window stays maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

void addClosingKeys(QWidget& window)
{
    auto* closing = new QAction(QStringLiteral("Bezárás"), &window);
    closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    QObject::connect(closing, &QAction::triggered, &window, &QWidget::close);
    // The shortcuts work only once the action belongs to a widget.
    window.addAction(closing);
}

void showOwnedWindow(QWidget& window)
{
    // Closing now deletes the window, so it must be on the heap.
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.show();
}

} // namespace varnok
