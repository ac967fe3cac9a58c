// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/save_dialogs.hpp"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>

namespace varnok {
namespace {

SaveDialogs::OptionHook& testHook()
{
    static SaveDialogs::OptionHook hook;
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

void SaveDialogs::setTestHook(OptionHook hook) { testHook() = std::move(hook); }

void SaveDialogs::setTestHook(Hook hook)
{
    if (!hook) {
        testHook() = {};
        return;
    }
    testHook() = [hook = std::move(hook)](const QString& caption, const QString& suggestedPath,
                                          const QStringList& filters, const Option& option) {
        Choice choice = hook(caption, suggestedPath, filters);
        choice.optionChecked = !option.text.isEmpty() && option.checked;
        return choice;
    };
}

SaveDialogs::Choice SaveDialogs::askSavePath(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                             const QStringList& filters, const QString& defaultSuffix,
                                             const std::optional<Option>& option)
{
    Choice choice;
    if (testHook()) {
        choice = testHook()(caption, suggestedPath, filters, option.value_or(Option{QString(), false}));
    } else {
        QFileDialog dialog(parent, caption, suggestedPath);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filters);
        dialog.setDefaultSuffix(defaultSuffix);
        QCheckBox* box = nullptr;
        if (option) {
            // A system's own dialog takes no control of ours: Qt's does,
            // below its rows.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            box = new QCheckBox(option->text, &dialog);
            box->setChecked(option->checked);
            if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
                grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
        }
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            choice = Choice{dialog.selectedFiles().front(),
                            std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))),
                            box && box->isChecked()};
    }
    choice.path = withSuffix(choice.path, defaultSuffix);
    return choice;
}

} // namespace varnok
