// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/save_failure.hpp"

#include "report/code_page.hpp"
#include "report/cp1250.hpp"

#include <system_error>

namespace varnok {
namespace {

using namespace varnok::literals;

// Why saving at path failed, as far as the file's folder and the file tell.
std::string reasonOfFailure(const std::filesystem::path& path, bool written)
{
    std::error_code error;
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    if (!std::filesystem::is_directory(folder, error))
        return std::string("A mappa nem létezik: "_cp) + shownPath(folder);
    const auto status = std::filesystem::symlink_status(path, error);
    if (std::filesystem::is_directory(status))
        return std::string("Ezen a néven mappa áll."_cp);
    if (written)
        return std::string("Az írás nem sikerült (megtelt a lemez?)."_cp);
    if (std::filesystem::exists(status) &&
        (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
        return std::string("A fájl csak olvasható."_cp);
    return std::string("A fájl nem hozható létre (nincs írási jog?)."_cp);
}

} // namespace

std::string shownPath(const std::filesystem::path& path)
{
    // On POSIX systems u8string() gives the name's bytes, UTF-8 or not; a name
    // that is not is taken as the code page 1250 bytes it is.
    const std::u8string native = path.lexically_normal().u8string();
    const std::string_view bytes = utf8Bytes(native);
    return isValidUtf8(bytes) ? cp1250FromUtf8(native) : std::string(bytes);
}

std::string saveFailureDetail(const std::filesystem::path& path, bool written)
{
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(path, error);
    return std::string("A fájl nem menthető: "_cp)
        .append(shownPath(error ? path : whole))
        .append(" – "_cp)
        .append(reasonOfFailure(path, written));
}

} // namespace varnok
