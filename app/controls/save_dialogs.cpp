// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/save_dialogs.hpp"

#include <QFileDialog>
#include <QFileInfo>

namespace varnok {
namespace {

SaveDialogs::Hook& testHook()
{
    static SaveDialogs::Hook hook;
    return hook;
}

// path with defaultSuffix (without its dot) added when its file name has no
// extension of its own: what the dialog does, done again for an answer that
// did not come from it.
QString withSuffix(const QString& path, const QString& defaultSuffix)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + defaultSuffix;
}

} // namespace

void SaveDialogs::setTestHook(Hook hook) { testHook() = std::move(hook); }

SaveDialogs::Choice SaveDialogs::askSavePath(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                             const QStringList& filters, const QString& defaultSuffix)
{
    Choice choice;
    if (testHook()) {
        choice = testHook()(caption, suggestedPath, filters);
    } else {
        QFileDialog dialog(parent, caption, suggestedPath);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filters);
        dialog.setDefaultSuffix(defaultSuffix);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            choice = Choice{dialog.selectedFiles().front(),
                            std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())))};
    }
    choice.path = withSuffix(choice.path, defaultSuffix);
    return choice;
}

} // namespace varnok
