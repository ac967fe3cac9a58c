#include "compare/both_extractions.hpp"

#include "inventory/progress_shares.hpp"

#include <exception>
#include <system_error>
#include <thread>

namespace varnok {

void extractBoth(const ReportExtraction& previous, const ReportExtraction& current, ExtractionScratch scratch,
                 ProgressIndicator& progress)
{
    // Only the current report's section pass runs on the second thread: both
    // tallies at once would hold two name numberings and two sorts' keys at
    // the same time (a third more memory for many names).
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
    try {
        kiszed(previous.report, previous.startInventory, previous.endInventory, {previousHeld, previousChanges},
               progress);
    } catch (...) {
        second.join();
        throw;
    }
    second.join();
    currentProgress.replayOn(progress);
    if (currentError)
        std::rethrow_exception(currentError);
    tallyCurrent();
}

} // namespace varnok
