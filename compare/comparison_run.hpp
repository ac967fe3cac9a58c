// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/progress_indicator.hpp"
#include "report/report_folder.hpp"
#include "report/text_list.hpp"

#include <cstdint>
#include <string_view>

namespace varnok {

// The lists a comparison run works on (the window's own).
struct ComparisonLists {
    TStringList& prevReport;
    TStringList& curReport;
    TStringList& prevStart;
    TStringList& prevEnd;
    TStringList& curStart;
    TStringList& curEnd;
    TStringList& heldLines;
    TStringList& changeLines;
    TStringList& resultLines;
};

// The nine lists themselves, for a run that no window owns (the command
// line, the party, the tests); the window keeps its own as fields.
struct OwnComparisonLists {
    TStringList prevReport, curReport, prevStart, prevEnd, curStart, curEnd, heldLines, changeLines, resultLines;

    ComparisonLists lists()
    {
        return {prevReport, curReport, prevStart, prevEnd, curStart, curEnd, heldLines, changeLines, resultLines};
    }
};

// Where the run shows its listing (the window's result memo).
class ListingView {
public:
    virtual ~ListingView() = default;
    // Empties the view: a run starts so, and a listing shown is its own.
    virtual void clear() {}
    virtual void showLines(const TStringList& lines) = 0;
};

// The plain message box: text, caption "Varnok", no icon, OK.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(std::string_view cp1250Text) = 0;
};

// The turn box's value: its text as a whole number, 0 when it is none.
std::int32_t turnBoxValue(std::string_view text);

// One comparison: empties the memo, loads the reports of turns N-1 and N of the character,
// refuses ("Két egymást követő fordulóra van szükségem!") when either is not
// a regular file (with a second line naming the folder's characters when the
// code has no report at all: unknownCharacterLine), and refuses with the error notATurnReport(), naming the
// file, a report that has lines but no section text. Then extracts both,
// subtracts the end-of-turn inventory of N-1 from the start-of-turn inventory
// of N, shows the listing and saves it as the result file (its name spelled
// like the chosen turn's report), moving progress 0, 5, 10, ..., 100. An
// error ends the run where it happens, naming the file it came from; the
// listing is shown only once it is complete. A result file that cannot be
// saved fails with the file's error, whose detail names its path and why.
void runComparison(const ReportFolder& folder, std::string_view code, std::string_view turnText,
                   const ComparisonLists& lists, ProgressIndicator& progress, ListingView& memo, MessageSink& messages);

} // namespace varnok
