// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/csv_writer.hpp"
#include "party/party_inventory.hpp"
#include "party/party_members.hpp"

#include <string>
#include <vector>

namespace varnok {

// The characters as CSV in UTF-8: the heading line "Kód,Utolsó forduló,
// Jelentések,Hiányzó fordulók", then a line per member: its code, highest
// turn, number of reports and missing turns ("4, 8–9"; empty when none).
std::string membersCsv(const std::vector<PartyMember>& members, CsvFormat format = CsvFormat::plain);

// The party's inventory as CSV in UTF-8: the heading line "Tárgy", a
// heading per character (partyColumnHeading) and "Összesen", then a line per
// row: the name, each character's count (empty where it lacks the item) and
// the total.
std::string inventoryCsv(const PartyInventory& inventory, CsvFormat format = CsvFormat::plain);

} // namespace varnok
