// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

namespace varnok {

// Takes drops of a local folder, or of a file meaning the folder that holds
// it, on the widgets it watches and reports the folder; every other drop goes
// on to the widget under it (text into the memo, for example).
class FolderDrop : public QObject {
    Q_OBJECT
public:
    explicit FolderDrop(QObject* parent = nullptr);

    // Takes folder drops on widget and on its children that take drops.
    void watch(QWidget* widget);

    // The folder a drag carries: its first local entry if a folder, else the
    // folder holding it; the empty text when it carries no local entry.
    static QString folderOf(const QMimeData& data);

signals:
    void dropped(const QString& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace varnok
