// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/folder_drop.hpp"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace varnok {

// Works as an event filter: watch() installs it, and eventFilter() sees the drag events before the
// widget does.
FolderDrop::FolderDrop(QObject* parent) : QObject(parent) {}

void FolderDrop::watch(QWidget* widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
    // A child that takes drops gets the events itself, so it needs the filter too. Children added
    // after this call are not covered.
    for (QWidget* child : widget->findChildren<QWidget*>())
        if (child->acceptDrops())
            child->installEventFilter(this);
}

QString FolderDrop::folderOf(const QMimeData& data)
{
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo entry(url.toLocalFile());
        // The first local entry decides: a file /a/b.htm gives /a.
        return entry.isDir() ? entry.absoluteFilePath() : entry.absolutePath();
    }
    return {};
}

bool FolderDrop::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // The enter and move events derive from QDropEvent, so the cast holds for all three types.
        auto* drop = static_cast<QDropEvent*>(event);
        const QString folder = drop->mimeData() ? folderOf(*drop->mimeData()) : QString();
        if (folder.isEmpty())
            break;
        // Enter and move must be accepted as well, or no drop would follow.
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            emit dropped(folder);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace varnok
