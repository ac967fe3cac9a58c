// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/folder_dialog.hpp"

#include "app/controls/qt_text.hpp"
#include "report/cp1250.hpp"

#include <QFileDialog>

namespace varnok {
namespace {

using namespace varnok::literals;

FolderDialog::Hook& testHook()
{
    static FolderDialog::Hook hook;
    return hook;
}

} // namespace

void FolderDialog::setTestHook(Hook hook) { testHook() = std::move(hook); }

QString FolderDialog::choose(QWidget* parent, const QString& startFolder)
{
    if (testHook())
        return testHook()(startFolder);
    return QFileDialog::getExistingDirectory(parent, toQString("Mappa választása"_cp), startFolder);
}

} // namespace varnok
