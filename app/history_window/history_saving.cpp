// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_saving.hpp"

#include "app/controls/message_boxes.hpp"
#include "app/controls/qt_text.hpp"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace varnok {
namespace {

// Why a save failed, as far as the folder tells.
QString reasonOfFailure(const QString& path, bool opened)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("A mappa nem létezik: %1").arg(QDir::toNativeSeparators(folder.filePath()));
    if (file.isDir())
        return QStringLiteral("Ezen a néven mappa áll.");
    if (!opened)
        return QStringLiteral("A fájl nem hozható létre (nincs írási jog?).");
    return QStringLiteral("Az írás nem sikerült (megtelt a lemez?).");
}

} // namespace

bool saveHistoryFile(QWidget* parent, const QString& path, std::string_view bytes)
{
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly);
    if (opened && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
        file.commit())
        return true;
    const QString message = QStringLiteral("A fájl nem menthető: %1\n%2")
                                .arg(QDir::toNativeSeparators(path), reasonOfFailure(path, opened));
    MessageBoxes::showError(parent, fromQString(message));
    return false;
}

} // namespace varnok
