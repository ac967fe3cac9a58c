// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace varnok {

// A name as a search for a typed text within it sees it, by the rules of the
// name filter (the name comparison's locale, neither letter case nor accents
// counting): the primary collation weights of its characters, each as a
// char16_t, a 0 before each character's weights and at the end, ignorable
// weights left out. A letter of the locale's alphabet written with two
// characters ("gy", "sz" in Hungarian) is one character here, so "g" is not
// found in "gy", nor "sz" in "ssz", as the name filter has it. A text holds
// another exactly when its key holds the other's key as a run: a table of
// names keyed once is searched with a plain find per name.
// Each thread uses a collator of its own.
std::u16string nameSearchKey(std::string_view cp1250Text);

// Whether the name keyed nameKey holds the text keyed textKey; every name
// holds an empty text.
inline bool holdsSearchKey(std::u16string_view nameKey, std::u16string_view textKey)
{
    if (textKey.empty())
        return true;
    // Looked for from its first weight, rarer than the 0 before it.
    const std::u16string_view weights = textKey.substr(1);
    for (auto place = nameKey.find(weights); place != std::u16string_view::npos;
         place = nameKey.find(weights, place + 1))
        if (place > 0 && nameKey[place - 1] == textKey.front())
            return true;
    return false;
}

} // namespace varnok
