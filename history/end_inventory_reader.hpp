// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/progress_indicator.hpp"
#include "report/text_list.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

// An item of an end-of-turn inventory.
struct InventoryItem {
    std::string name; // code page 1250
    std::int32_t count;
};

// Reads turn reports one after another into their end-of-turn inventories,
// by the same extraction as a comparison, reusing its lists from report to
// report.
class EndInventoryReader {
public:
    // The end-of-turn inventory of the report at path, in inventory order.
    // Throws what loading and the extraction throw.
    std::vector<InventoryItem> read(const std::filesystem::path& path, std::string_view shownName,
                                    ProgressIndicator& progress);

private:
    TStringList report_;
    TStringList startInventory_;
    TStringList endInventory_;
    TStringList heldLines_;
    TStringList changeLines_;
};

} // namespace varnok
