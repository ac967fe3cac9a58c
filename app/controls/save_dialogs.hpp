// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace varnok {

// The save dialog: asks where a file is to be saved and, where the dialog
// offers several file types, which one; it may offer a check box under the
// file name as well (what part of a table to save). A test installs a hook
// that answers instead of a person.
class SaveDialogs {
public:
    // What the user chose: the path (empty for a cancelled dialog) and the
    // file type, as its place among the filters offered.
    struct Choice {
        QString path;
        int filter = 0;
        bool optionChecked = false; // the check box as the user left it; false when none was offered
    };
    // A check box the dialog offers: its text and whether it starts checked.
    struct Option {
        QString text;
        bool checked = true;
    };
    // Receives the dialog's caption, suggested path and filters; gives the choice.
    using Hook =
        std::function<Choice(const QString& caption, const QString& suggestedPath, const QStringList& filters)>;
    // The same, with the check box offered (empty text for none). A hook of
    // the form above leaves the box as it was offered.
    using OptionHook = std::function<Choice(const QString& caption, const QString& suggestedPath,
                                            const QStringList& filters, const Option& option)>;

    static void setTestHook(Hook hook);
    static void setTestHook(OptionHook hook);

    // The path chosen, or the empty text when the user cancels, and the
    // filter chosen among filters (each as "Name (*.ext)"). A name typed
    // without an extension gets defaultSuffix (without its dot), before the
    // dialog asks whether to replace a file of that name.
    static Choice askSavePath(QWidget* parent, const QString& caption, const QString& suggestedPath,
                              const QStringList& filters, const QString& defaultSuffix,
                              const std::optional<Option>& option = std::nullopt);
};

} // namespace varnok
