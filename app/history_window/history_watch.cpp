// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_watch.hpp"

namespace varnok {

HistoryWatch::HistoryWatch(QObject* parent) : QObject(parent), folder_(new FolderWatch(this))
{
    // A folder's watch does not see a file rewritten in place; the files'
    // watch does, and waits out the burst as the folder's does.
    connect(&files_, &QFileSystemWatcher::fileChanged, folder_, &FolderWatch::postpone);
    connect(folder_, &FolderWatch::changed, this, &HistoryWatch::changed);
}

void HistoryWatch::watchFolder(const QString& folder) { folder_->watch(folder); }

void HistoryWatch::watchFiles(const QStringList& reportFiles)
{
    if (const QStringList watched = files_.files(); !watched.isEmpty())
        files_.removePaths(watched);
    if (!reportFiles.isEmpty())
        files_.addPaths(reportFiles);
}

} // namespace varnok
