// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <filesystem>

// Folders as the window shows them and as the library takes them.
namespace varnok {

// The folder's absolute path as the window shows it.
QString folderText(const std::filesystem::path& folder);

// A path as Qt names the file: from its bytes on POSIX (as Qt decodes them),
// from its UTF-16 on Windows.
QString nativePath(const std::filesystem::path& path);

// The path of a folder the user named in the window or on the command line.
std::filesystem::path folderPath(const QString& folder);

// An absolute folder for a title: home shortened to "~" ("~/riportok"),
// separators as the platform writes them.
QString shortFolderName(const QString& absoluteFolder, const QString& home);

// A folder as a window's title names it: absolute, the user's home folder
// shortened to "~".
QString folderTitle(const std::filesystem::path& folder);

} // namespace varnok
