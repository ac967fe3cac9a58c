// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compare/comparison_run.hpp"

#include "compare/both_reports.hpp"
#include "compare/kivon.hpp"
#include "inventory/turn_report_check.hpp"
#include "report/cp1250.hpp"
#include "report/error.hpp"
#include "report/name_comparison.hpp"
#include "report/save_failure.hpp"
#include "report/text_file.hpp"
#include "report/turn_reports.hpp"
#include "report/whole_number.hpp"

#include <optional>
#include <string>

namespace varnok {
namespace {

using namespace varnok::literals;

constexpr std::string_view needTwoTurns = "Két egymást követő fordulóra van szükségem!"_cp;

// The code as the report found for builtName spells it: that report may
// match builtName in other letter case.
std::string codeOnDisk(const ReportFolder& folder, const std::filesystem::path& report, std::string_view builtName,
                       std::string_view code)
{
    const std::string name = folder.nameOf(report);
    if (name.size() != builtName.size())
        return std::string(code);
    return name.substr(0, code.size());
}

} // namespace

std::int32_t turnBoxValue(std::string_view text) { return readWholeNumber(text).value_or(0); }

void runComparison(const ReportFolder& folder, std::string_view code, std::string_view turnText,
                   const ComparisonLists& lists, ProgressIndicator& progress, ListingView& memo, MessageSink& messages)
{
    progress.setPosition(0);
    memo.clear();
    for (TStringList* list :
         {&lists.prevReport, &lists.curReport, &lists.prevStart, &lists.prevEnd, &lists.curStart, &lists.curEnd})
        list->clear();

    const std::int32_t turn = turnBoxValue(turnText);
    const std::int32_t previousTurn = checkedSubtract(turn, 1);
    // A report is named as found (ABCD_7.html where only that is there); a
    // missing one as the program looked for it first.
    const auto previousReport = findTurnReport(folder, code, previousTurn);
    const auto currentReport = findTurnReport(folder, code, turn);
    const std::string previousName = previousReport ? previousReport->name : reportName(code, previousTurn);
    const std::string currentName = currentReport ? currentReport->name : reportName(code, turn);
    const auto pathOf = [](const std::optional<TurnReportFile>& report) {
        return report ? std::optional(report->path) : std::nullopt;
    };
    const std::optional<std::filesystem::path> previousPath = pathOf(previousReport);
    const std::optional<std::filesystem::path> currentPath = pathOf(currentReport);
    loadBoth({previousPath, lists.prevReport, previousName}, {currentPath, lists.curReport, currentName}, progress);
    progress.setPosition(10);
    if (!previousPath || !currentPath) {
        // A code mistyped or of another folder: the second line names the
        // characters there are.
        const auto unknown = unknownCharacterLine(folder, code);
        messages.showMessage(unknown ? std::string(needTwoTurns) + "\n" + *unknown : std::string(needTwoTurns));
        return;
    }
    // A file that holds no section text would read as a report of nothing
    // carried: every item of the other turn would be listed as lost.
    refuseUnlessTurnReport(lists.prevReport, previousName);
    refuseUnlessTurnReport(lists.curReport, currentName);

    // Between runs no lookup is under way: this thread's numbering may start
    // afresh here. It numbers the previous report's names, and kivon's lookups
    // of the current report's names find most of them there.
    forgetNameIdsWhenMany();
    const ExtractionScratch scratch{lists.heldLines, lists.changeLines};
    extractBoth({lists.prevReport, lists.prevStart, lists.prevEnd, previousName},
                {lists.curReport, lists.curStart, lists.curEnd, currentName}, scratch, progress);
    // The difference comes of both reports.
    inFile(previousName + ", " + currentName,
           [&] { kivon(lists.curStart, lists.prevEnd, lists.resultLines, progress); });
    progress.setPosition(100);
    memo.showLines(lists.resultLines);

    // Named with the code as the chosen report spells it, and written over a
    // result file of that name in any letter case: a code typed in other
    // letter case never makes a second file.
    const std::string fileName =
        resultName(codeOnDisk(folder, *currentPath, currentName, code), turnBoxValue(turnText));
    const auto existing = folder.findRegularFile(fileName);
    // Beside the chosen turn's report, its name spelled like that report's.
    const auto path = existing ? *existing : folder.pathBeside(fileName, *currentPath);
    // The error names the file itself; its detail says where and why.
    try {
        saveToFile(lists.resultLines, path, fileName);
    } catch (Error& error) {
        error.setDetail(saveFailureDetail(path, error.message() == streamWriteError().message()));
        throw;
    }
}

} // namespace varnok
