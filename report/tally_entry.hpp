// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

// A tally entry is a line of the form name=value: its name is the text before
// its first "=", its value the text after it. These two functions are the one
// place that splits an entry.
namespace varnok {

struct EntryParts {
    std::string_view name;
    std::string_view value;
};

// The entry split at its first "=": the name before it (the whole text when
// there is none) and the value after it (empty when there is none).
EntryParts splitEntry(std::string_view entry);

// The entry's name; nothing when it holds no "=", as such a line has no name
// to be found by.
std::optional<std::string_view> nameOf(std::string_view entry);

} // namespace varnok
