// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/desktop/settled_reports.hpp"
#include "app/main_window/background_comparisons.hpp"
#include "report/report_folder.hpp"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace varnok {

// A pair as a run of the window names it: the code and the turn box's text
// (code page 1250).
struct ListedPair {
    std::string code;
    std::string turnText;
    friend bool operator==(const ListedPair&, const ListedPair&) = default;
};

// Keeps the listings of a window true to their reports: it notes the two
// reports of each run as they were when the run began, and when a report of
// a listing changes, runs the comparison again. The window's latest run
// again in the window itself (its memo, title and bar follow); every other
// result file the window wrote in the background, rewriting it. Where such
// a run is refused or fails, the file stays as it is and the user is told
// once that it no longer matches its reports.
class ListingFreshness : public QObject {
    Q_OBJECT
public:
    // Runs a pair again as "Mehet" does, its messages on the sink given;
    // whether it showed its listing.
    using RunInWindow = std::function<bool(const ListedPair&, MessageSink&)>;

    ListingFreshness(QWidget* window, RunInWindow runInWindow);
    ~ListingFreshness() override;

    // Runs the window's comparison of pair (run tells whether it showed its
    // listing) and notes it as the window's latest; an error is noted and
    // passed on.
    void noteRun(const ReportFolder& folder, const ListedPair& pair, const std::function<bool()>& run);
    // Another folder: its listings are not this one's.
    void forgetAll();
    // Runs again each listing whose reports changed since it was made.
    void recheck(const ReportFolder& folder);

private:
    struct Stamps {
        FileStamp previous;
        FileStamp current;
        friend bool operator==(const Stamps&, const Stamps&) = default;
    };
    struct Listing {
        ListedPair pair;
        Stamps stamps;        // the reports as its latest run began
        bool written = false; // a run wrote its result file
        bool told = false;    // the user was told that the file no longer matches
    };
    static Stamps stampsOf(const ReportFolder& folder, const ListedPair& pair);
    Listing& listingOf(const ListedPair& pair);
    void note(const ListedPair& pair, const Stamps& stamps, bool written);
    void finished(int generation, const ListedPair& pair, const BackgroundComparisons::Outcome& outcome);
    // After a run again that wrote nothing: tells once that the file of a
    // listing written before no longer matches.
    void tellUnlessTold(Listing& listing, const BackgroundComparisons::Outcome& outcome);

    QWidget* window_;
    RunInWindow runInWindow_;
    std::vector<Listing> listings_;
    std::optional<ListedPair> latest_; // the window's latest run
    int generation_ = 0;               // counts the folders; a background outcome of another is dropped
    BackgroundComparisons background_; // last: its thread ends before the rest goes
};

} // namespace varnok
