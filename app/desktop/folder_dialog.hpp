// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace varnok {

// The platform's folder dialog, caption "Mappa választása". A test installs
// a hook that answers in place of a person: the folder chosen, or the empty
// text for a cancelled dialog.
class FolderDialog {
public:
    using Hook = std::function<QString(const QString& startFolder)>;

    static void setTestHook(Hook hook);

    // The folder the user chose, starting from startFolder; the empty text
    // when the user cancelled.
    static QString choose(QWidget* parent, const QString& startFolder);
};

} // namespace varnok
