#pragma once

#include "inventory/kiszed.hpp"

namespace varnok {

// One report and the two inventories extracted from it.
struct ReportExtraction {
    TStringList& report;
    TStringList& startInventory;
    TStringList& endInventory;
};

// Extracts the previous turn's report and then the current one, with the
// results, the progress positions and the error of two kiszed calls in that
// order, the second using scratch. The current report's section pass runs on
// a second thread beside the previous report's extraction, since the two are
// independent until the subtraction and the user waits for both: its progress
// positions are recorded and shown once the previous report is done, and when
// the previous report fails, its error is the one thrown (the current
// report's lists are then left as its section pass left them).
void extractBoth(const ReportExtraction& previous, const ReportExtraction& current, ExtractionScratch scratch,
                 ProgressIndicator& progress);

} // namespace varnok
