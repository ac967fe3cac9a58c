#include "compare/both_extractions.hpp"

#include "inventory/progress_shares.hpp"
#include "inventory/tally.hpp"

#include <exception>
#include <system_error>
#include <thread>

namespace varnok {

void extractBoth(const ReportExtraction& previous, const ReportExtraction& current, ExtractionScratch scratch,
                 ProgressIndicator& progress)
{
    // The current report's tally stays on this thread: both tallies at once
    // would hold two name numberings and two sorts' keys at the same time (a
    // third more memory for many names).
    const auto readCurrent = [&](ProgressIndicator& bar) {
        readReportSections(current.report, current.startInventory, current.endInventory, scratch, bar);
    };
    const auto tallyCurrent = [&] { tallyReport(scratch, current.startInventory, current.endInventory, progress); };
    // The previous report's own scratch lists. Lists and the texts they share
    // stay with one thread at a time: each thread below works on lists that
    // no list of the other shares text with, and the join hands them back.
    TStringList previousHeld;
    TStringList previousChanges;
    RecordingProgress currentProgress(progress.position() + extractionShare);
    std::exception_ptr currentError;
    std::thread second;
    try {
        second = std::thread([&] {
            try {
                readCurrent(currentProgress);
            } catch (...) {
                currentError = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        // No second thread to be had: one after the other, on this one.
        kiszed(previous.report, previous.startInventory, previous.endInventory, scratch, progress);
        kiszed(current.report, current.startInventory, current.endInventory, scratch, progress);
        return;
    }
    // The previous report's start inventory is not compared: its sort runs
    // on beside the current report's tally.
    TaskBeside sortingPreviousStart;
    try {
        readReportSections(previous.report, previous.startInventory, previous.endInventory,
                           {previousHeld, previousChanges}, progress);
        sortingPreviousStart = tallyLeavingStartSortBeside(previousHeld, previousChanges, previous.startInventory,
                                                           previous.endInventory, progress);
    } catch (...) {
        second.join();
        throw;
    }
    second.join();
    currentProgress.replayOn(progress);
    if (!currentError) {
        try {
            tallyCurrent();
        } catch (...) {
            currentError = std::current_exception();
        }
    }
    sortingPreviousStart.join(); // the previous report's failure is the earlier one
    if (currentError)
        std::rethrow_exception(currentError);
}

} // namespace varnok
