// Times the comparison alone, without a window: the same run that "Mehet"
// starts, on the reports of CODE's turns TURN-1 and TURN in FOLDER, with the
// listing going nowhere and the result file written. Prints the seconds.
// bench/window.sh sets it beside the window's figures: what the window adds
// is the difference.
#include "compare/comparison_run.hpp"

#include <chrono>
#include <cstdio>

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

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FOLDER CODE TURN\n", argv[0]);
        return 2;
    }
    varnok::TStringList lists[9];
    const varnok::ComparisonLists comparisonLists{lists[0], lists[1], lists[2], lists[3], lists[4],
                                                  lists[5], lists[6], lists[7], lists[8]};
    NoProgress progress;
    NoListing listing;
    PrintedMessages messages;
    const auto start = std::chrono::steady_clock::now();
    varnok::runComparison(varnok::ReportFolder(argv[1]), argv[2], argv[3], comparisonLists, progress, listing,
                          messages);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("%.3f\n", seconds.count());
    return 0;
}
