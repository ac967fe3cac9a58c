// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace varnok {

// The save dialog: asks where a file is to be saved and, where the dialog
// offers several file types, which one. A test installs a hook that answers
// instead of a person.
class SaveDialogs {
public:
    // What the user chose: the path (empty for a cancelled dialog) and the
    // file type, as its place among the filters offered.
    struct Choice {
        QString path;
        int filter = 0;
    };
    // Receives the dialog's caption, suggested path and filters; gives the choice.
    using Hook =
        std::function<Choice(const QString& caption, const QString& suggestedPath, const QStringList& filters)>;

    static void setTestHook(Hook hook);

    // The path chosen, or the empty text when the user cancels, and the
    // filter chosen among filters (each as "Name (*.ext)"). A name typed
    // without an extension gets defaultSuffix (without its dot), before the
    // dialog asks whether to replace a file of that name.
    static Choice askSavePath(QWidget* parent, const QString& caption, const QString& suggestedPath,
                              const QStringList& filters, const QString& defaultSuffix);
};

} // namespace varnok
