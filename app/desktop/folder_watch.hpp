// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace varnok {

// Tells when entries were added to or removed from a folder: once for a burst
// of changes, a short while after the last one, as saving a report touches
// the folder several times.
class FolderWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int settleMilliseconds = 300;

    explicit FolderWatch(QObject* parent = nullptr);

    // Watches this folder instead of the one watched so far.
    void watch(const QString& folder);
    void stop();
    // Asks again later, after the settling time.
    void postpone();

signals:
    void changed();

private:
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

} // namespace varnok
