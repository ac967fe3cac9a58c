// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/history_table.hpp"
#include "report/text_list.hpp"

#include <cstdint>

namespace varnok {

// The report column of turn in table; -1 when the turn has none (its report
// is missing or could not be read, or it lies outside the history).
int reportColumnOfTurn(const HistoryTable& table, std::int32_t turn);

// What changed from the end of one turn to the end of another, as a listing
// of kivon: the end-of-turn inventory of fromColumn subtracted from that of
// toColumn, item by item, each item that differs as its signed difference in
// six columns, a blank and its name, the money first; or "Nincs változás!".
// Unlike a comparison of two neighbouring turns, nothing is taken back from
// the later turn's changes: both sides are inventories at the end of a turn.
// Both columns must be report columns; either order works.
TStringList endOfTurnDifference(const HistoryTable& table, int fromColumn, int toColumn);

} // namespace varnok
