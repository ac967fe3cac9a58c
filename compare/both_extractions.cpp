#include "compare/both_extractions.hpp"

#include "inventory/progress_shares.hpp"
#include "report/error.hpp"
#include "storage/task_beside.hpp"

#include <exception>

namespace varnok {

void extractBoth(const ReportExtraction& previous, const ReportExtraction& current, ExtractionScratch scratch,
                 ProgressIndicator& progress)
{
    // Each thread numbers names in a numbering of its own, and each works on
    // lists that no list of the other shares text with (the previous report
    // has scratch lists of its own); the join hands the current report's lists
    // back. Two numberings at once cost memory, which the previous report's
    // scratch lists, freed as soon as they are read, mostly make up for; the
    // second thread's numbering goes with the thread.
    RecordingProgress currentProgress(progress.position() + extractionShare);
    TaskBeside extractingCurrent([&] {
        inFile(current.name,
               [&] { kiszed(current.report, current.startInventory, current.endInventory, scratch, currentProgress); });
    });
    {
        TStringList previousHeld;
        TStringList previousChanges;
        // Should the previous report fail, leaving waits for the current
        // report's extraction, whose error is then lost.
        inFile(previous.name, [&] {
            kiszed(previous.report, previous.startInventory, previous.endInventory,
                   {previousHeld, previousChanges, ReadScratch::freed}, progress);
        });
    }
    std::exception_ptr currentError;
    try {
        extractingCurrent.join();
    } catch (...) {
        currentError = std::current_exception();
    }
    currentProgress.replayOn(progress); // also the positions a failed extraction reached
    if (currentError)
        std::rethrow_exception(currentError);
}

} // namespace varnok
