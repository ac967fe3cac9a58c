// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/end_inventory_reader.hpp"

#include "inventory/kiszed.hpp"
#include "inventory/turn_report_check.hpp"
#include "report/name_comparison.hpp"
#include "report/report_load.hpp"
#include "report/whole_number.hpp"

namespace varnok {

std::vector<InventoryItem> EndInventoryReader::read(const std::filesystem::path& path, std::string_view shownName,
                                                    ProgressIndicator& progress)
{
    // Between reports no list holds a name number, so the numbering may start
    // afresh here; this keeps a long history's memory bounded.
    report_.clear();
    forgetNameIdsWhenMany();
    loadReport(report_, path, shownName);
    refuseUnlessTurnReport(report_, shownName);
    kiszed(report_, startInventory_, endInventory_, ExtractionScratch{heldLines_, changeLines_}, progress);
    std::vector<InventoryItem> items;
    items.reserve(static_cast<std::size_t>(endInventory_.count()));
    for (int index = 0; index < endInventory_.count(); ++index) {
        const EntryParts entry = splitEntry(endInventory_.at(index));
        items.push_back(InventoryItem{std::string(entry.name), parseWholeNumber(entry.value)});
    }
    return items;
}

} // namespace varnok
