#pragma once

#include "inventory/kiszed.hpp"

namespace varnok {

// One report and the two inventories extracted from it.
struct ReportExtraction {
    TStringList& report;
    TStringList& startInventory;
    TStringList& endInventory;
    std::string_view name = {}; // the report's file name as shown; its errors name it
};

// Extracts the previous turn's report and then the current one, with the
// results, the progress positions and the error of two kiszed calls in that
// order, the second using scratch. The current report is extracted on a
// second thread meanwhile, as the user waits for both and neither needs the
// other: its progress positions are recorded and shown once the previous
// report is done. An error names the report it came from. The previous
// report's error is the one thrown when both
// fail; when the previous report fails, the current report's lists are left
// as its extraction left them.
void extractBoth(const ReportExtraction& previous, const ReportExtraction& current, ExtractionScratch scratch,
                 ProgressIndicator& progress);

} // namespace varnok
