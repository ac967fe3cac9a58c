// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/folder_names.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varnok {

// Turns paths into display text and back. The cleaning works on the text alone: "." and ".." go,
// symbolic links stay unresolved.
QString folderText(const std::filesystem::path& folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString nativePath(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(path.native().c_str());
#endif
}

std::filesystem::path folderPath(const QString& folder) { return QFileInfo(folder).filesystemFilePath(); }

QString shortFolderName(const QString& absoluteFolder, const QString& home)
{
    const QString folder = QDir::cleanPath(absoluteFolder);
    const QString cleanHome = QDir::cleanPath(home);
    // An empty home would make the prefix below "/", which fits every absolute folder; with the
    // root as home, "/" itself would read "~".
    if (!home.isEmpty() && cleanHome != QDir::rootPath()) {
        if (folder == cleanHome)
            return QStringLiteral("~");
        // The added slash keeps /home/user2 from matching the home /home/user, while
        // /home/user/riportok becomes ~/riportok.
        if (folder.startsWith(cleanHome + QLatin1Char('/')))
            return QDir::toNativeSeparators(QLatin1Char('~') + folder.mid(cleanHome.size()));
    }
    return QDir::toNativeSeparators(folder);
}

QString folderTitle(const std::filesystem::path& folder)
{
    return shortFolderName(folderText(folder), QDir::homePath());
}

} // namespace varnok
