#include "compare/both_extractions.hpp"

#include "inventory/progress_shares.hpp"
#include "inventory/tally.hpp"

#include <exception>

namespace varnok {

void extractBoth(const ReportExtraction& previous, const ReportExtraction& current, ExtractionScratch scratch,
                 ProgressIndicator& progress)
{
    // The current report's section pass runs on the second thread; its tally
    // stays on this one, as both tallies at once would hold two name
    // numberings and two sorts' keys at the same time (a third more memory
    // for many names). Lists and the texts they share stay with one thread at
    // a time: each thread works on lists that no list of the other shares
    // text with (the previous report has scratch lists of its own), and the
    // join hands them back.
    RecordingProgress currentProgress(progress.position() + extractionShare);
    TaskBeside readingCurrent([&] {
        readReportSections(current.report, current.startInventory, current.endInventory, scratch, currentProgress);
    });
    TStringList previousHeld;
    TStringList previousChanges;
    // The previous report's start inventory is not compared: its sort runs
    // on beside the current report's tally. Should the previous report fail,
    // leaving waits for the current report's section pass.
    readReportSections(previous.report, previous.startInventory, previous.endInventory, {previousHeld, previousChanges},
                       progress);
    TaskBeside sortingPreviousStart = tallyLeavingStartSortBeside(
        previousHeld, previousChanges, previous.startInventory, previous.endInventory, progress);

    std::exception_ptr currentError;
    try {
        readingCurrent.join();
    } catch (...) {
        currentError = std::current_exception();
    }
    currentProgress.replayOn(progress); // also the positions a failed pass reached
    if (!currentError) {
        try {
            tallyReport(scratch, current.startInventory, current.endInventory, progress);
        } catch (...) {
            currentError = std::current_exception();
        }
    }
    sortingPreviousStart.join(); // the previous report's failure is the earlier one
    if (currentError)
        std::rethrow_exception(currentError);
}

} // namespace varnok
