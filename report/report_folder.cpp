// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_folder.hpp"

#include "report/code_page.hpp"

#include <algorithm>
#include <system_error>

namespace varnok {
namespace {

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string listingKey(std::string_view name)
{
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), asciiUpper);
    return key;
}

// A path from a UTF-8 name, whatever the platform's own encoding of names.
std::filesystem::path utf8Path(std::string_view utf8Name)
{
    return std::filesystem::path(std::u8string(utf8Name.begin(), utf8Name.end()));
}

bool hasTurnReportForm(std::string_view name)
{
    if (name.size() < 10 || name.size() > 12 || name[4] != '_')
        return false;
    return listingKey(name.substr(name.size() - 4)) == ".HTM";
}

// The bytes of a name as the file system gives them: on POSIX systems the
// name itself, whatever its encoding; elsewhere the platform's names in UTF-8.
std::string diskBytes(const std::filesystem::path& diskName)
{
    const std::u8string bytes = diskName.u8string();
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

ReportFolder::ReportFolder(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::optional<ReportFolder::Entry> ReportFolder::readEntry(std::filesystem::path diskName)
{
    std::string bytes = diskBytes(diskName);
    if (isValidUtf8(bytes)) {
        std::string name = cp1250FromUtf8(bytes);
        return Entry{std::move(diskName), std::move(name), std::move(bytes), false};
    }
    if (!isCp1250Text(bytes))
        return std::nullopt;
    std::string utf8Name = cp1250ToUtf8(bytes);
    return Entry{std::move(diskName), std::move(bytes), std::move(utf8Name), true};
}

std::vector<ReportFolder::Entry> ReportFolder::listing() const
{
    std::vector<Entry> entries;
    std::error_code error;
    std::filesystem::directory_iterator it(directory_, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error))
        if (auto entry = readEntry(it->path().filename()))
            entries.push_back(std::move(*entry));
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const std::string keyA = listingKey(a.name);
        const std::string keyB = listingKey(b.name);
        return keyA != keyB ? keyA < keyB : a.diskName.native() < b.diskName.native();
    });
    return entries;
}

std::vector<std::string> ReportFolder::turnReportNames() const
{
    std::vector<std::string> names;
    for (auto& entry : listing())
        if (hasTurnReportForm(entry.name))
            names.push_back(std::move(entry.name));
    return names;
}

std::optional<std::filesystem::path> ReportFolder::findRegularFile(std::string_view cp1250Name) const
{
    const auto isRegular = [](const std::filesystem::path& path) -> std::optional<std::filesystem::path> {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error))
            return path;
        return std::nullopt;
    };
    const std::filesystem::path exact = pathFor(cp1250Name);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, error)))
        return isRegular(exact);
    const std::vector<Entry> entries = listing();
    for (const Entry& entry : entries)
        if (entry.codePageSpelled && entry.name == cp1250Name)
            return isRegular(directory_ / entry.diskName);
    for (const Entry& entry : entries)
        if (equalIgnoringCase(cp1250Name, entry.utf8Name))
            return isRegular(directory_ / entry.diskName);
    return std::nullopt;
}

std::string ReportFolder::nameOf(const std::filesystem::path& file) const
{
    if (auto entry = readEntry(file.filename()))
        return std::move(entry->name);
    return {};
}

std::filesystem::path ReportFolder::pathFor(std::string_view cp1250Name) const
{
    return directory_ / utf8Path(cp1250ToUtf8(cp1250Name));
}

std::filesystem::path ReportFolder::pathBeside(std::string_view cp1250Name,
                                               const std::filesystem::path& neighbour) const
{
    if (isValidUtf8(diskBytes(neighbour.filename())))
        return pathFor(cp1250Name);
    // Only POSIX systems list names that are not UTF-8, and there a path
    // made of bytes is the file's name as those bytes.
    return directory_ / std::filesystem::path(std::string(cp1250Name));
}

} // namespace varnok
