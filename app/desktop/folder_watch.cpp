// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/folder_watch.hpp"

namespace varnok {

// Gathers changes with a single-shot timer that each one restarts: changes at 0, 100 and 250 ms
// give one changed() at about 550 ms.
FolderWatch::FolderWatch(QObject* parent) : QObject(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(settleMilliseconds);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::postpone);
    connect(&settle_, &QTimer::timeout, this, &FolderWatch::changed);
}

void FolderWatch::watch(const QString& folder)
{
    // Also ends a running wait, so a change in the old folder is not reported for the new one.
    stop();
    watcher_.addPath(folder);
}

void FolderWatch::stop()
{
    settle_.stop();
    // removePaths() warns when given an empty list.
    if (const QStringList watched = watcher_.directories(); !watched.isEmpty())
        watcher_.removePaths(watched);
}

void FolderWatch::postpone() { settle_.start(); }

} // namespace varnok
