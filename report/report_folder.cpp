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

#ifdef _WIN32
// Windows names files in UTF-16: a path's wide form, unit for unit.
std::u16string_view utf16Of(const std::filesystem::path& path)
{
    const std::wstring& wide = path.native();
    return {reinterpret_cast<const char16_t*>(wide.data()), wide.size()};
}
#endif

// Four characters, "_", one to three characters and the extension.
bool hasFormWith(std::string_view name, std::string_view upperExtension)
{
    const std::size_t shortest = 6 + upperExtension.size();
    if (name.size() < shortest || name.size() > shortest + 2 || name[4] != '_')
        return false;
    return listingKey(name.substr(name.size() - upperExtension.size())) == upperExtension;
}

bool hasTurnReportForm(std::string_view name) { return hasFormWith(name, ".HTM") || hasFormWith(name, ".HTML"); }

// The bytes of a name as the file system gives them: on POSIX systems the
// name itself, whatever its encoding; on Windows its UTF-16 in UTF-8 (an
// unpaired surrogate as U+FFFD, where the standard library's conversion
// would throw).
std::string diskBytes(const std::filesystem::path& diskName)
{
#ifdef _WIN32
    return std::string(utf8Bytes(utf8FromUtf16(utf16Of(diskName))));
#else
    const std::u8string bytes = diskName.u8string();
    return std::string(bytes.begin(), bytes.end());
#endif
}

} // namespace

ReportFolder::ReportFolder(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::optional<ReportFolder::Entry> ReportFolder::readEntry(std::filesystem::path diskName)
{
#ifdef _WIN32
    // Straight from the name's UTF-16: every Windows name reads.
    std::string name = cp1250FromUtf16(utf16Of(diskName));
    std::u8string utf8Name = utf8FromUtf16(utf16Of(diskName));
    return Entry{std::move(diskName), std::move(name), std::move(utf8Name), false};
#else
    std::string bytes = diskBytes(diskName);
    if (auto utf8Name = asUtf8(bytes)) {
        std::string name = cp1250FromUtf8(*utf8Name);
        return Entry{std::move(diskName), std::move(name), std::move(*utf8Name), false};
    }
    if (!isCp1250Text(bytes))
        return std::nullopt;
    std::u8string utf8Name = cp1250ToUtf8(bytes);
    return Entry{std::move(diskName), std::move(bytes), std::move(utf8Name), true};
#endif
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
#ifdef _WIN32
    // Windows' file system ignores letter case: a path of the name asked for
    // would be found spelled as asked, not as the file is named.
    const std::vector<Entry> entries = listing();
    for (const Entry& entry : entries)
        if (entry.name == cp1250Name)
            return isRegular(directory_ / entry.diskName);
#else
    const std::filesystem::path exact = pathFor(cp1250Name);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, error)))
        return isRegular(exact);
    const std::vector<Entry> entries = listing();
#endif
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
#ifdef _WIN32
    const std::u16string utf16 = cp1250ToUtf16(cp1250Name);
    return directory_ / std::wstring(utf16.begin(), utf16.end());
#else
    // A path from a UTF-8 name, whatever the platform's own encoding of names.
    return directory_ / std::filesystem::path(cp1250ToUtf8(cp1250Name));
#endif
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
