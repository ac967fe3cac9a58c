// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/user_locale.hpp"

#include <algorithm>
#include <cstdlib>

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace varnok {
namespace {

// Windows' alternative sort orders and ICU's collation keyword for each.
struct SortOrder {
    // Compared whole and byte for byte with the text after the "_" of a Windows name.
    std::string_view windows;
    std::string_view icu;
};
constexpr SortOrder sortOrders[] = {
    {"phoneb", "phonebook"},
    {"tradnl", "traditional"},
    {"stroke", "stroke"},
    {"radstr", "unihan"},
};

} // namespace

std::string localeFromEnvironment()
{
    std::string name;
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, so the next one is asked.
        if (value != nullptr && *value != '\0') {
            name = value;
            break;
        }
    }
    // Cut before the test below, so that C.UTF-8 also counts as C; hu_HU.UTF-8 becomes hu_HU.
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX")
        return {};
    return name;
}

std::string icuLocaleOfWindowsName(std::string_view windowsName)
{
    // In a Windows name "-" separates language and region, and "_" starts the sort order. The "_"
    // is looked for before each "-" becomes "_", while the two can still be told apart.
    const std::size_t sortStart = windowsName.find('_');
    std::string name(windowsName.substr(0, sortStart));
    std::replace(name.begin(), name.end(), '-', '_');
    if (sortStart == std::string_view::npos || name.empty())
        return name;
    const std::string_view sort = windowsName.substr(sortStart + 1);
    for (const SortOrder& order : sortOrders)
        if (sort == order.windows)
            return name + "@collation=" + std::string(order.icu);
    // A sort order missing from the table is dropped, and language and region still count.
    return name;
}

std::string userComparisonLocale()
{
#ifdef _WIN32
    wchar_t wide[LOCALE_NAME_MAX_LENGTH] = {};
    // The call returns 0 when it fails; the comparison then gets the root locale.
    if (GetUserDefaultLocaleName(wide, LOCALE_NAME_MAX_LENGTH) == 0)
        return {};
    std::string name; // locale names are ASCII
    for (const wchar_t* c = wide; *c != L'\0'; ++c)
        name += *c < 0x80 ? static_cast<char>(*c) : '?';
    return icuLocaleOfWindowsName(name);
#else
    return localeFromEnvironment();
#endif
}

} // namespace varnok
