#include "report/text_file.hpp"

#include "report/error.hpp"

#include <algorithm>
#include <fstream>
#include <limits>
#include <system_error>

namespace varnok {
namespace {

bool isReadOnly(const std::filesystem::path& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::is_regular_file(status) &&
           (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

std::filesystem::path scratchPathFor(const std::filesystem::path& path)
{
    std::filesystem::path scratch = path;
    scratch += ".varnok-new";
    return scratch;
}

} // namespace

void splitIntoLines(TStringList& list, const SharedText& bytes)
{
    list.clear();
    const std::string_view text = bytes.view();
    const std::size_t end = std::min(text.find('\0'), text.size());
    const auto lineEnds = std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end),
                                        [](char c) { return c == '\r' || c == '\n'; });
    list.reserve(static_cast<int>(std::min<std::ptrdiff_t>(lineEnds + 1, std::numeric_limits<int>::max())));
    std::size_t start = 0;
    while (start < end) {
        const std::size_t lineEnd = std::min(text.find_first_of("\r\n", start), end);
        list.appendShared(bytes, start, lineEnd - start);
        if (lineEnd == end)
            break;
        start = lineEnd + ((text[lineEnd] == '\r' && lineEnd + 1 < end && text[lineEnd + 1] == '\n') ? 2 : 1);
    }
}

void loadFromFile(TStringList& list, const std::filesystem::path& path, std::string_view shownName)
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
    splitIntoLines(list, SharedText(std::move(bytes)));
}

void saveToFile(const TStringList& list, const std::filesystem::path& path, std::string_view shownName)
{
    std::string text;
    for (int i = 0; i < list.count(); ++i)
        text.append(list.at(i)).append("\r\n");

    std::error_code error;
    if (isReadOnly(path) || std::filesystem::is_directory(path, error))
        throw cannotCreateFileError(shownName);
    const std::filesystem::path scratch = scratchPathFor(path);
    {
        std::ofstream file(scratch, std::ios::binary | std::ios::trunc);
        if (!file)
            throw cannotCreateFileError(shownName);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.close();
        if (!file) {
            std::filesystem::remove(scratch, error);
            throw streamWriteError();
        }
    }
    std::filesystem::rename(scratch, path, error);
    if (error) {
        std::filesystem::remove(scratch, error);
        throw cannotCreateFileError(shownName);
    }
}

} // namespace varnok
