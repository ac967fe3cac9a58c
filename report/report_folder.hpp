// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

// A folder of turn reports as the program sees it: entry names in code page
// 1250, taken in one fixed order: by their bytes with ASCII letters
// upper-cased, so what the program offers never depends on the file system.
// A name on disk that is UTF-8 is decoded (a character code page 1250 cannot
// hold reads as "?"); a name that is not, as unpacked from an old Windows
// archive, is taken as the code page 1250 bytes it is; a name that is neither
// (it holds a byte code page 1250 leaves undefined) is left out, never read
// under a wrong spelling. On Windows, whose names are UTF-16, every name is
// decoded from its UTF-16 and built names are written in UTF-16.
class ReportFolder {
public:
    explicit ReportFolder(std::filesystem::path directory);

    const std::filesystem::path& directory() const { return directory_; }

    // Names of the entries of every kind that have the form of a turn report:
    // four characters, "_", one to three characters, ".htm" or ".html" in any
    // letter case. Empty when the directory cannot be listed.
    std::vector<std::string> turnReportNames() const;

    // The regular file that a built name denotes: the entry of exactly that
    // name (spelled in UTF-8, else in code page 1250 bytes), else the first
    // entry whose name equals it ignoring letter case. Nothing when that entry
    // is missing or is not a regular file.
    std::optional<std::filesystem::path> findRegularFile(std::string_view cp1250Name) const;

    // The name of a file of this folder in code page 1250, as the listing
    // reads it; the empty text when it reads none.
    std::string nameOf(const std::filesystem::path& file) const;

    // Where a file of this name is written, its name spelled in UTF-8.
    std::filesystem::path pathFor(std::string_view cp1250Name) const;

    // Where a file of this name is written beside neighbour, a file of this
    // folder: its name spelled in code page 1250 bytes when neighbour's name
    // is, so that it sits beside its reports as they were named; else as
    // pathFor spells it.
    std::filesystem::path pathBeside(std::string_view cp1250Name, const std::filesystem::path& neighbour) const;

private:
    struct Entry {
        std::filesystem::path diskName; // as the file system gives it
        std::string name;               // code page 1250
        std::u8string utf8Name;         // the characters of name in UTF-8
        bool codePageSpelled = false;   // the name on disk is code page 1250 bytes
    };
    static std::optional<Entry> readEntry(std::filesystem::path diskName);
    std::vector<Entry> listing() const;

    std::filesystem::path directory_;
};

} // namespace varnok
