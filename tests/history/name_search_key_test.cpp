// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/name_search_key.hpp"
#include "report/cp1250.hpp"
#include "report/name_filter.hpp"
#include "report/text_ops.hpp"

#include <gtest/gtest.h>

namespace varnok {
namespace {

using namespace varnok::literals;

// The keys find what the name filter finds: every typed text against every
// name, Hungarian two-letter letters, accents, case and blanks among them.
TEST(NameSearchKey, FindsWhatTheNameFilterFinds)
{
    // No expected answers are written down here. The filter's own verdict is the yardstick, so a
    // change to its matching rules has to be carried over to the keys.
    const std::string_view names[] = {
        "hosszú kard"_cp,
        "Hosszú kard"_cp,
        "Pénz"_cp,
        "gyógyital"_cp,
        "nyílvessző"_cp,
        "kötél"_cp,
        "Őrláng-gyűrű"_cp,
        "kulacs 3 víz"_cp,
        "fáklya"_cp,
        "zsák [üres, fér még 20]"_cp,
        "kard",
        "",
        "arany (50)",
        "össz"_cp,
        "asszony",
        "ccs",
        "GYÉMÁNT"_cp,
        "dzsida",
        "Lyuk",
        "madzag",
    };
    // Pieces of Hungarian letters are among the texts: a byte search finds "s" in "össz" although
    // it is part of the letter sz there. Empty and all-blank texts are covered too.
    const std::string_view typed[] = {
        "kard", "KARD",   "penz", "HOSSZU",   "kárd"_cp,  "gyogy", "GYOGY",  "ital",      "g",      "gy",
        "y",    "vessz",  "sz",   "s",        "KÖTEL"_cp, "kotel", "orlang", "őrláng"_cp, "a",      "c",
        "cs",   "ly",     "l",    "[üres"_cp, "3 v",      "",      "  ",     " kard ",    "kardok", "ssz",
        "zs",   "ÉMÁ"_cp, "ema",  "dz",       "dzs",      "z",     "LY",     "d",
    };
    for (const std::string_view text : typed) {
        const NameFilter filter(text);
        // The filter gets the text as typed but the key is made from the trimmed one, so code that
        // searches by key has to trim first to get the agreement checked here.
        const std::u16string textKey = nameSearchKey(trimmed(text));
        for (const std::string_view name : names)
            EXPECT_EQ(holdsSearchKey(nameSearchKey(name), textKey), filter.matches(name))
                << "\"" << text << "\" in \"" << name << "\"";
    }
}

} // namespace
} // namespace varnok
