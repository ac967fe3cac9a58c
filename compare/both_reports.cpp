// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compare/both_reports.hpp"

#include "compare/side_by_side.hpp"
#include "inventory/progress_shares.hpp"
#include "report/error.hpp"
#include "report/report_load.hpp"

namespace varnok {
namespace {

void loadOne(const ReportFile& report)
{
    if (report.path)
        inFile(report.name, [&] { loadReport(report.lines, *report.path, report.name); });
}

} // namespace

void loadBoth(const ReportFile& previous, const ReportFile& current, ProgressIndicator& progress)
{
    bool previousLoaded = false;
    try {
        sideBySide(
            [&] {
                loadOne(previous);
                previousLoaded = true;
                progress.setPosition(5);
            },
            [&] { loadOne(current); });
    } catch (...) {
        if (!previousLoaded)
            current.lines.clear();
        throw;
    }
}

void extractBoth(const ReportExtraction& previous, const ReportExtraction& current, ExtractionScratch scratch,
                 ProgressIndicator& progress)
{
    // Two numberings at once cost memory, which the previous report's own
    // scratch lists, freed as soon as they are read, mostly make up for; the
    // second thread's numbering goes with the thread.
    RecordingProgress currentProgress(progress.position() + extractionShare);
    bool previousDone = false;
    try {
        sideBySide(
            [&] {
                TStringList previousHeld;
                TStringList previousChanges;
                inFile(previous.name, [&] {
                    kiszed(previous.report, previous.startInventory, previous.endInventory,
                           {previousHeld, previousChanges, ReadScratch::freed}, progress);
                });
                previousDone = true;
            },
            [&] {
                inFile(current.name, [&] {
                    kiszed(current.report, current.startInventory, current.endInventory, scratch, currentProgress);
                });
            });
    } catch (...) {
        if (previousDone)
            currentProgress.replayOn(progress); // also the positions the failed extraction reached
        throw;
    }
    currentProgress.replayOn(progress);
}

} // namespace varnok
