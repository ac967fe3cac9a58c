// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inventory/kiszed.hpp"

#include <filesystem>
#include <optional>
#include <string_view>

namespace varnok {

// The one place where Varnok runs work on a second thread. A comparison's
// two reports need nothing of each other until kivon, and the user waits
// for both, so each is loaded, and then extracted, on a thread of its own at
// the same time. Every result, progress position and error is that of doing
// the previous report's work first and the current one's after it.
//
// What crosses a thread: the current report's lists go to the second thread
// and come back when it ends. Lines share their bytes through SharedText,
// whose count is atomic and whose bytes never change once viewed, and each
// thread numbers names in a numbering of its own (name_comparison.hpp).

// One report to load: its file (none when it is missing), its list and its
// file name as shown, which its errors name.
struct ReportFile {
    const std::optional<std::filesystem::path>& path;
    TStringList& lines;
    std::string_view name;
};

// Loads both reports that exist, moving progress to 5 once the previous one
// is loaded. The previous report's error is the one thrown when both fail;
// the current report then counts as never read, and its list is empty.
void loadBoth(const ReportFile& previous, const ReportFile& current, ProgressIndicator& progress);

// One report and the two inventories extracted from it.
struct ReportExtraction {
    TStringList& report;
    TStringList& startInventory;
    TStringList& endInventory;
    std::string_view name = {}; // the report's file name as shown; its errors name it
};

// Extracts the previous turn's report and then the current one, with the
// results, the progress positions and the error of two kiszed calls in that
// order, the second using scratch: the current report's positions are
// recorded and shown once the previous report is done. An error names the
// report it came from. The previous report's error is the one thrown when
// both fail; the current report's lists are then left as its extraction
// left them.
void extractBoth(const ReportExtraction& previous, const ReportExtraction& current, ExtractionScratch scratch,
                 ProgressIndicator& progress);

} // namespace varnok
