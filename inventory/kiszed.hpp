#pragma once

#include "report/progress_indicator.hpp"
#include "report/text_list.hpp"

namespace varnok {

// Scratch lists of the extraction, shared by both calls of one run.
struct ExtractionScratch {
    TStringList& heldLines;
    TStringList& changeLines;
};

// kiszed ("takes out"): turns one loaded turn report into its start-of-turn
// and end-of-turn inventories: clears both inventories and the scratch
// lists, reads the report's sections, then tallies. Leaves progress 40
// positions further on (the shares of progress_shares.hpp). Remainder lines
// that the cleaning cuts off stay inserted in report. Errors end the call
// with everything as far as it got.
void kiszed(TStringList& report, TStringList& startInventory, TStringList& endInventory, ExtractionScratch scratch,
            ProgressIndicator& progress);

// kiszed's two halves, for running the first half of one report beside
// another report's extraction. The first clears both inventories and the
// scratch lists and reads the report's sections into the scratch lists:
void readReportSections(TStringList& report, TStringList& startInventory, TStringList& endInventory,
                        ExtractionScratch scratch, ProgressIndicator& progress);
// the second tallies the scratch lists into the inventories.
void tallyReport(ExtractionScratch scratch, TStringList& startInventory, TStringList& endInventory,
                 ProgressIndicator& progress);

} // namespace varnok
