#pragma once

#include "compare/comparison_run.hpp"
#include "support/lists.hpp"
#include "support/recording_progress.hpp"

#include <string>
#include <vector>

namespace varnok::test {

// The window's side of a comparison run, without a window: its lists, a bar
// that records positions, a memo and a plain message box that remember what
// they were given.
struct FakeWindow : ListingView, MessageSink {
    TStringList prevReport, curReport, prevStart, prevEnd, curStart, curEnd, heldLines, changeLines, resultLines;
    RecordingProgress progress;
    std::vector<std::string> memo{"earlier listing"};
    std::vector<std::string> messages;

    ComparisonLists lists()
    {
        return {prevReport, curReport, prevStart, prevEnd, curStart, curEnd, heldLines, changeLines, resultLines};
    }
    void showLines(const TStringList& lines) override { memo = linesOf(lines); }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }

    void run(const ReportFolder& folder, std::string_view code, std::string_view turnText)
    {
        runComparison(folder, code, turnText, lists(), progress, *this, *this);
    }
};

} // namespace varnok::test
