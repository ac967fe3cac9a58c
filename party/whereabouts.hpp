// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/history_table.hpp"
#include "history/turn_history.hpp"
#include "party/party_members.hpp"

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

// Where an item is, and where it went: every report of every character.
namespace varnok {

// The history of every character of the party, read once.
struct PartyHistory {
    std::vector<std::string> codes;      // code page 1250, the window's order
    std::vector<HistoryTable> histories; // histories[c] is codes[c]'s, as buildHistory reads it
};

// Reads the history of every member (its reports as partyMembers found
// them), as buildHistory does, two characters at a time on two threads.
// progress is told after each report read, counting over the whole party,
// from either thread but one call at a time. Nothing when stop is requested
// before the end. Runs on any thread: it shares nothing with other threads
// but the members' reports.
std::optional<PartyHistory> buildPartyHistory(const std::vector<PartyMember>& members,
                                              const HistoryProgress& progress = {}, std::stop_token stop = {});

// Where one character stands with an item.
struct Whereabout {
    int character;      // index into codes
    bool holdsNow;      // its latest report is read and has the item
    std::int32_t turn;  // holdsNow: the turn since which it holds count; else the last turn it held the item
    std::int32_t count; // now, or at that last turn
};

// For the item (by the name comparison), each character that holds it now
// or held it in a report read before, in the window's order; characters
// that never held it are left out.
std::vector<Whereabout> whereIs(const PartyHistory& party, std::string_view itemName);

// The turn since which the character's latest report's count of the item has
// stood unchanged: the first of the reports read in a row, up to its latest,
// that hold that count (a missing turn or a report that cannot be read ends
// the row). Nothing when its latest report is not read or lacks the item.
std::optional<std::int32_t> heldSince(const HistoryTable& history, std::string_view itemName);

// Every item name of the party's reports, each once (by the name comparison,
// spelt as its latest character's latest report spells it): money first,
// the others in the order of the name comparison.
std::vector<std::string> partyItemNames(const PartyHistory& party);

// A whereabout in code page 1250: "TARK: utoljára a 12. fordulóban, 3 db"
// for an item held before, "TARK: 3 db a 12. forduló óta" for one held now
// ("az 1.", "az 5.": the article as the number is said).
std::string whereaboutText(const PartyHistory& party, const Whereabout& whereabout);

} // namespace varnok
