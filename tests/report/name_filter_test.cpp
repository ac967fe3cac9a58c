// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/cp1250.hpp"
#include "report/name_filter.hpp"

#include <gtest/gtest.h>

namespace varnok {
namespace {

using namespace varnok::literals;

// One row: the text typed, the name searched and whether the name should be kept.
struct FilterCase {
    std::string_view pattern;
    std::string_view name;
    bool matches;
};

// The typed text may stand anywhere in the name, with the spaces around it dropped; nothing typed,
// or only spaces, keeps every name. Accents are ignored in both directions, so "kárd" finds "kard"
// too. In "ŐRLANG" the missing accent on the A is forgiven, while the Ő has to be there.
TEST(NameFilter, FindsTheTypedTextIgnoringCaseAndAccents)
{
    const FilterCase cases[] = {
        {"kard", "hosszú kard"_cp, true},
        {"KARD", "Hosszú kard"_cp, true},
        {"penz", "Pénz"_cp, true},
        {"HOSSZU", "hosszú kard"_cp, true},
        {"kárd"_cp, "kard", true},
        {"gyogy", "gyógyital"_cp, true},
        {"ital", "gyógyital"_cp, true},
        {"pajzs", "hosszú kard"_cp, false},
        {"kardok", "kard", false},
        {"kard", "", false},
        {"", "kard", true},
        {"  ", "kard", true},
        {" kard ", "hosszú kard"_cp, true},
        // Hungarian letters, not accents: ö is a letter of its own after o.
        {"orlang", "Őrláng-gyűrű"_cp, false},
        {"őrláng"_cp, "ŐRLANG"_cp, true},
    };
    for (const FilterCase& one : cases)
        EXPECT_EQ(NameFilter(one.pattern).matches(one.name), one.matches) << one.pattern << " in " << one.name;
}

// A miss stands between two hits, so a result or position left over from one search would spoil
// the next.
TEST(NameFilter, SearchesManyNamesWithOneFilter)
{
    const NameFilter filter("víz"_cp);
    EXPECT_TRUE(filter.matches("kulacs 3 víz"_cp));
    EXPECT_FALSE(filter.matches("kulacs"));
    EXPECT_TRUE(filter.matches("VIZ"));
}

} // namespace
} // namespace varnok
