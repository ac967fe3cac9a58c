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
// order, the second using scratch. Two parts run on a second thread, since
// they are independent of what runs meanwhile and the user waits for both:
// the current report's section pass, beside the previous report's
// extraction (its progress positions are recorded and shown once the
// previous report is done), and the sort of the previous report's start
// inventory, which the comparison does not read, beside the current report's
// tally. The previous report's error is the one thrown when both fail; when
// the previous report fails, the current report's lists are left as its
// section pass left them.
void extractBoth(const ReportExtraction& previous, const ReportExtraction& current, ExtractionScratch scratch,
                 ProgressIndicator& progress);

} // namespace varnok
