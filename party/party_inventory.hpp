// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/history_table.hpp"
#include "party/party_members.hpp"

#include <cstdint>
#include <string>
#include <vector>

// What the whole party holds now.
namespace varnok {

// The end-of-turn inventory of every character at its latest report, as a
// history table whose columns are the characters: column c is codes[c]'s
// latest report (its turn, name and path; a failed column with the error
// when it cannot be read; a gap column of turn 0 when the character has no
// report), a row per item, the money row first and the others in the order
// of the name comparison (the history's order). So the history's own tools
// (rowOrder, the filter's search keys) work on it as they stand.
struct PartyInventory {
    std::vector<std::string> codes; // code page 1250, the window's order
    HistoryTable table;

    // The row's counts summed over the characters that have it.
    std::int64_t total(int row) const;
};

// Reads the latest report of each member (and nothing else), as the last
// column of its history reads it.
PartyInventory partyInventory(const std::vector<PartyMember>& members);

// The heading of a character's column in code page 1250: "TARK"; for a
// report that cannot be read "TARK 16 hibás: " and its message.
std::string partyColumnHeading(const PartyInventory& inventory, int column);

} // namespace varnok
