// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/text_file.hpp"

#include "report/error.hpp"
#include "report/scratch_file.hpp"

#include <algorithm>
#include <fstream>
#include <limits>
#include <system_error>

namespace varnok {
namespace {

// The entry at path itself, a link not followed: a link is replaced like a
// file, whatever it points to.
bool isReadOnly(const std::filesystem::file_status& status)
{
    return std::filesystem::is_regular_file(status) &&
           (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Where the line starting at start ends: its first CR or LF, else end.
// (A plain loop: a search for either of two bytes would test each byte
// against both in a call of its own.)
std::size_t lineEndFrom(std::string_view text, std::size_t start, std::size_t end)
{
    while (start < end && !isLineEnd(text[start]))
        ++start;
    return start;
}

// Where the line after the line end at lineEnd starts: CR LF is one line
// end; a line that ends at end has none after it.
std::size_t nextLineStart(std::string_view text, std::size_t lineEnd, std::size_t end)
{
    if (lineEnd >= end)
        return end;
    return lineEnd + ((text[lineEnd] == '\r' && lineEnd + 1 < end && text[lineEnd + 1] == '\n') ? 2 : 1);
}

} // namespace

void splitIntoLines(TStringList& list, const SharedText& bytes)
{
    list.clear();
    const std::string_view text = bytes.view();
    const std::size_t end = std::min(text.find('\0'), text.size());
    std::size_t lines = 0;
    for (std::size_t start = 0; start < end; start = nextLineStart(text, lineEndFrom(text, start, end), end))
        ++lines;
    list.reserve(static_cast<int>(std::min<std::size_t>(lines, std::numeric_limits<int>::max())));
    std::size_t start = 0;
    while (start < end) {
        const std::size_t lineEnd = lineEndFrom(text, start, end);
        list.appendShared(bytes, start, lineEnd - start);
        start = nextLineStart(text, lineEnd, end);
    }
}

void loadFromFile(TStringList& list, const std::filesystem::path& path, std::string_view shownName)
{
    splitIntoLines(list, SharedText(readFileBytes(path, shownName)));
}

std::string readFileBytes(const std::filesystem::path& path, std::string_view shownName)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw cannotOpenFileError(shownName);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw cannotOpenFileError(shownName);
    std::string bytes;
    file.seekg(0, std::ios::end);
    const auto size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (size < 0)
        throw cannotOpenFileError(shownName);
    bytes.resize(SharedText::checkedSize(static_cast<std::size_t>(size)));
    if (!file.read(bytes.data(), size))
        throw cannotOpenFileError(shownName);
    return bytes;
}

void saveToFile(const TStringList& list, const std::filesystem::path& path, std::string_view shownName)
{
    std::string text;
    for (int i = 0; i < list.count(); ++i)
        text.append(list.at(i)).append("\r\n");

    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (isReadOnly(status) || std::filesystem::is_directory(status))
        throw cannotCreateFileError(shownName);
    auto scratch = ScratchFile::besides(path);
    if (!scratch)
        throw cannotCreateFileError(shownName);
    if (!scratch->writeAll(text))
        throw streamWriteError();
    if (!scratch->replaceTarget())
        throw cannotCreateFileError(shownName);
}

} // namespace varnok
