// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/tally_entry.hpp"

namespace varnok {

// Cuts an entry at its first "=" only, so a=b=c gives a and b=c; the parts are views into the
// caller's text and must not outlive it.
EntryParts splitEntry(std::string_view entry)
{
    const auto equals = entry.find('=');
    if (equals == std::string_view::npos)
        return {entry, {}};
    return {entry.substr(0, equals), entry.substr(equals + 1)};
}

std::optional<std::string_view> nameOf(std::string_view entry)
{
    if (entry.find('=') == std::string_view::npos)
        return std::nullopt;
    return splitEntry(entry).name;
}

} // namespace varnok
