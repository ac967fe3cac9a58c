// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the comparison alone, without a window: the same run that "Mehet"
// starts, on the reports of CODE's turns TURN-1 and TURN in FOLDER, with the
// listing going nowhere and the result file written. Prints the seconds.
// bench/window.sh sets it beside the window's figures: what the window adds
// is the difference. With --load first it times only loading the two reports
// into text lists, the floor under any comparison of them.
#include "compare/comparison_run.hpp"
#include "report/report_load.hpp"
#include "report/turn_reports.hpp"
#include "storage/memory_reuse.hpp"

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

struct NoProgress : varnok::ProgressIndicator {
    int position_ = 0;
    int position() const override { return position_; }
    void setPosition(int position) override { position_ = position; }
};

struct NoListing : varnok::ListingView {
    void showLines(const varnok::TStringList& /*lines*/) override {}
};

struct PrintedMessages : varnok::MessageSink {
    void showMessage(std::string_view cp1250Text) override
    {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(cp1250Text.size()), cp1250Text.data());
    }
};

// Loads the reports of turns TURN-1 and TURN of CODE, as a comparison does first.
void loadOnly(const varnok::ReportFolder& folder, const char* code, const char* turnText, varnok::TStringList* lists)
{
    const int turn = varnok::turnBoxValue(turnText);
    for (const int shown : {turn - 1, turn}) {
        const auto report = varnok::findTurnReport(folder, code, shown);
        varnok::loadReport(lists[shown - turn + 1], report->path, report->name);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bool onlyLoading = argc == 5 && std::string_view(argv[1]) == "--load";
    if (onlyLoading)
        ++argv;
    else if (argc != 4) {
        std::fprintf(stderr, "usage: %s [--load] FOLDER CODE TURN\n", argv[0]);
        return 2;
    }
    varnok::keepFreedMemoryForReuse(); // the program's own start-up choice
    varnok::TStringList lists[9];
    const varnok::ComparisonLists comparisonLists{lists[0], lists[1], lists[2], lists[3], lists[4],
                                                  lists[5], lists[6], lists[7], lists[8]};
    NoProgress progress;
    NoListing listing;
    PrintedMessages messages;
    const auto start = std::chrono::steady_clock::now();
    if (onlyLoading)
        loadOnly(varnok::ReportFolder(argv[1]), argv[2], argv[3], lists);
    else
        varnok::runComparison(varnok::ReportFolder(argv[1]), argv[2], argv[3], comparisonLists, progress, listing,
                              messages);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("%.3f\n", seconds.count());
    return 0;
}
