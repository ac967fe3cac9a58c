// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/desktop/folder_watch.hpp"

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>

namespace varnok {

// Tells when a character's history may have changed: an entry of its folder
// added or removed (a report saved, renamed or deleted) or one of its report
// files written in place. Once for a burst, by the main window's folder
// watch and its settling time.
class HistoryWatch : public QObject {
    Q_OBJECT
public:
    explicit HistoryWatch(QObject* parent = nullptr);

    // Watches the folder, from now on.
    void watchFolder(const QString& folder);
    // Watches these files of it, instead of those watched so far; a change
    // already seen and waiting out its burst is still told.
    void watchFiles(const QStringList& reportFiles);

signals:
    void changed();

private:
    FolderWatch* folder_;
    QFileSystemWatcher files_;
};

} // namespace varnok
