// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Without GoogleTest: the fuzz targets and the benchmarks use it too.
#include "compare/comparison_run.hpp"
#include "lists.hpp"
#include "report/progress_indicator.hpp"

#include <string>
#include <vector>

namespace varnok::test {

// The window's side of a comparison run, without a window: its nine lists, a
// progress bar, a memo and a plain message box. Keeping everything (tests,
// fuzz targets), the bar records every position and the memo and the message
// box remember what they were given. Keeping nothing (benchmarks), the bar
// and the memo keep nothing, so that they add neither time nor memory to the
// run; the message box still counts its messages.
struct FakeWindow : OwnComparisonLists, ListingView, MessageSink {
    enum class Keeps { everything, nothing };

    explicit FakeWindow(Keeps keeps = Keeps::everything) : keeps_(keeps) {}

    RecordingProgress progress;
    std::vector<std::string> memo{"earlier listing"};
    std::vector<std::string> messages;

    void clear() override { memo.clear(); }
    void showLines(const TStringList& lines) override
    {
        if (keeps_ == Keeps::everything)
            memo = linesOf(lines);
    }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }

    // A comparison run of the character code's turn turnText in folder, as
    // "Mehet" starts it.
    void run(const ReportFolder& folder, std::string_view code, std::string_view turnText)
    {
        ProgressIndicator& bar = keeps_ == Keeps::everything ? static_cast<ProgressIndicator&>(progress) : silent_;
        runComparison(folder, code, turnText, lists(), bar, *this, *this);
    }

    // The memo's lines as the result file holds them, each ended by CR LF.
    std::string memoText() const
    {
        std::string text;
        for (const std::string& line : memo)
            text.append(line).append("\r\n");
        return text;
    }

private:
    Keeps keeps_;
    SilentProgress silent_;
};

} // namespace varnok::test
