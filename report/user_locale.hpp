// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Which ICU locale is the user's, for the name comparison: POSIX systems name
// it in the environment, Windows in the user's settings (it sets no LC_ALL or
// LANG).
namespace varnok {

// The ICU locale named by LC_ALL, else LC_COLLATE, else LANG, with encoding
// and modifier cut off; "" (ICU's root locale) when unset, empty, C or POSIX.
std::string localeFromEnvironment();

// The ICU locale of a Windows locale name, as GetUserDefaultLocaleName gives
// it: "hu-HU" is "hu_HU"; a sort order after "_" becomes ICU's collation
// keyword where ICU has it ("de-DE_phoneb" is "de_DE@collation=phonebook")
// and is dropped where not; "" (the root locale) for the invariant locale.
std::string icuLocaleOfWindowsName(std::string_view windowsName);

// The user's locale: on Windows that of the user's Windows settings, elsewhere
// localeFromEnvironment().
std::string userComparisonLocale();

} // namespace varnok
