// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/folder_dialog.hpp"

#include <QFileDialog>

namespace varnok {
namespace {

// Keeps the one hook that all calls share, in a static made at first use; choose() looks at it
// each time.
FolderDialog::Hook& testHook()
{
    static FolderDialog::Hook hook;
    return hook;
}

} // namespace

void FolderDialog::setTestHook(Hook hook) { testHook() = std::move(hook); }

QString FolderDialog::choose(QWidget* parent, const QString& startFolder)
{
    // An empty hook tests false, so setting one brings the real dialog back.
    if (testHook())
        return testHook()(startFolder);
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Mappa választása"), startFolder);
}

} // namespace varnok
