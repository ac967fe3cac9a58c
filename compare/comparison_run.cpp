#include "compare/comparison_run.hpp"

#include "compare/both_extractions.hpp"
#include "compare/kivon.hpp"
#include "report/cp1250.hpp"
#include "report/name_comparison.hpp"
#include "report/text_file.hpp"
#include "report/turn_reports.hpp"
#include "report/whole_number.hpp"
#include "storage/task_beside.hpp"

#include <optional>
#include <string>

namespace varnok {
namespace {

using namespace varnok::literals;

constexpr std::string_view needTwoTurns = "Két egymást követő fordulóra van szükségem!"_cp;

} // namespace

std::int32_t turnBoxValue(std::string_view text) { return readWholeNumber(text).value_or(0); }

void runComparison(const ReportFolder& folder, std::string_view code, std::string_view turnText,
                   const ComparisonLists& lists, ProgressIndicator& progress, ListingView& memo, MessageSink& messages)
{
    progress.setPosition(0);
    for (TStringList* list :
         {&lists.prevReport, &lists.curReport, &lists.prevStart, &lists.prevEnd, &lists.curStart, &lists.curEnd})
        list->clear();

    const std::int32_t turn = turnBoxValue(turnText);
    const std::string previousName = reportName(code, checkedSubtract(turn, 1));
    const std::string currentName = reportName(code, turn);

    const auto previousPath = folder.findRegularFile(previousName);
    const auto currentPath = folder.findRegularFile(currentName);
    // The current report is read on a second thread meanwhile. The previous
    // report's error is the earlier one: the current report then counts as
    // never read.
    TaskBeside readingCurrent;
    if (currentPath)
        readingCurrent = TaskBeside([&] { loadFromFile(lists.curReport, *currentPath, currentName); });
    try {
        if (previousPath)
            loadFromFile(lists.prevReport, *previousPath, previousName);
    } catch (...) {
        readingCurrent = TaskBeside(); // waits for it
        lists.curReport.clear();
        throw;
    }
    progress.setPosition(5);
    readingCurrent.join();
    progress.setPosition(10);
    if (!previousPath || !currentPath) {
        messages.showMessage(needTwoTurns);
        return;
    }

    // Between runs no lookup is under way: this thread's numbering may start
    // afresh here. It numbers the previous report's names, and kivon's lookups
    // of the current report's names (numbered on the second thread) find most
    // of them there.
    forgetNameIdsWhenMany();
    const ExtractionScratch scratch{lists.heldLines, lists.changeLines};
    extractBoth({lists.prevReport, lists.prevStart, lists.prevEnd}, {lists.curReport, lists.curStart, lists.curEnd},
                scratch, progress);
    kivon(lists.curStart, lists.prevEnd, lists.resultLines, progress);
    progress.setPosition(100);
    memo.showLines(lists.resultLines);

    const std::string fileName = resultName(code, turnBoxValue(turnText));
    // Named like the chosen turn's report, so that it lies beside it.
    saveToFile(lists.resultLines, folder.pathBeside(fileName, *currentPath), fileName);
}

} // namespace varnok
