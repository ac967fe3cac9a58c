// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window/listing_freshness.hpp"

#include "app/controls/message_boxes.hpp"
#include "report/cp1250.hpp"
#include "report/turn_reports.hpp"
#include "report/whole_number.hpp"

#include <QMetaObject>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace varnok {
namespace {

using namespace varnok::literals;

FileStamp stampOfReport(const ReportFolder& folder, std::string_view code, std::int32_t turn)
{
    const auto report = findTurnReport(folder, code, turn);
    return report ? FileStamp::of(report->path) : FileStamp{};
}

// The result file's name; empty for a turn that has none.
std::string resultNameOf(const ListedPair& pair)
{
    const std::int32_t turn = turnBoxValue(pair.turnText);
    return turn == std::numeric_limits<std::int32_t>::min() ? std::string() : resultName(pair.code, turn);
}

} // namespace

ListingFreshness::ListingFreshness(QWidget* window, RunInWindow runInWindow)
    : QObject(window), window_(window), runInWindow_(std::move(runInWindow)),
      background_([this](const BackgroundComparisons::Job& job, const BackgroundComparisons::Outcome& outcome) {
          // On the comparisons' thread: the outcome goes to the window's
          // thread by copy; nothing of the window is read here.
          QMetaObject::invokeMethod(
              this,
              [this, pair = ListedPair{job.code, job.turnText}, outcome, generation = job.generation] {
                  finished(generation, pair, outcome);
              },
              Qt::QueuedConnection);
      })
{
}

ListingFreshness::~ListingFreshness() = default;

ListingFreshness::Stamps ListingFreshness::stampsOf(const ReportFolder& folder, const ListedPair& pair)
{
    const std::int32_t turn = turnBoxValue(pair.turnText);
    if (turn == std::numeric_limits<std::int32_t>::min())
        return {}; // the run overflows before it looks for a report
    return {stampOfReport(folder, pair.code, turn - 1), stampOfReport(folder, pair.code, turn)};
}

ListingFreshness::Listing& ListingFreshness::listingOf(const ListedPair& pair)
{
    const auto found = std::find_if(listings_.begin(), listings_.end(),
                                    [&pair](const Listing& listing) { return listing.pair == pair; });
    if (found != listings_.end())
        return *found;
    return listings_.emplace_back(Listing{pair, {}, false, false});
}

void ListingFreshness::noteRun(const ReportFolder& folder, const ListedPair& pair, const std::function<bool()>& run)
{
    // The reports as the run begins: a change while it reads them is a
    // change after its listing.
    const Stamps before = stampsOf(folder, pair);
    latest_ = pair;
    bool written = false;
    try {
        written = run();
    } catch (...) {
        note(pair, before, false);
        throw;
    }
    note(pair, before, written);
}

void ListingFreshness::note(const ListedPair& pair, const Stamps& stamps, bool written)
{
    Listing& listing = listingOf(pair);
    listing.stamps = stamps;
    if (written) {
        listing.written = true;
        listing.told = false;
    }
}

void ListingFreshness::forgetAll()
{
    listings_.clear();
    latest_.reset();
    ++generation_;
}

void ListingFreshness::recheck(const ReportFolder& folder)
{
    bool latestChanged = false;
    for (Listing& listing : listings_) {
        const Stamps now = stampsOf(folder, listing.pair);
        if (now == listing.stamps)
            continue;
        if (listing.pair == latest_) {
            latestChanged = true; // below, in the window
            continue;
        }
        // Only a listing with a file on disk is run again out of sight.
        listing.stamps = now;
        if (listing.written)
            background_.add({folder, listing.pair.code, listing.pair.turnText, generation_});
    }
    if (!latestChanged)
        return;
    const ListedPair pair = *latest_;
    BackgroundComparisons::Outcome outcome;
    noteRun(folder, pair, [&] {
        outcome = BackgroundComparisons::outcomeOf([&](MessageSink& messages) { return runInWindow_(pair, messages); });
        return outcome.written;
    });
    if (!outcome.written)
        tellUnlessTold(listingOf(pair), outcome);
}

void ListingFreshness::finished(int generation, const ListedPair& pair, const BackgroundComparisons::Outcome& outcome)
{
    if (generation != generation_ || !window_->isVisible())
        return; // another folder's, or the window was closed meanwhile
    Listing& listing = listingOf(pair);
    if (outcome.written)
        listing.told = false;
    else
        tellUnlessTold(listing, outcome);
}

void ListingFreshness::tellUnlessTold(Listing& listing, const BackgroundComparisons::Outcome& outcome)
{
    if (!listing.written || listing.told)
        return;
    listing.told = true;
    std::string message(std::string("A(z) "_cp) + resultNameOf(listing.pair));
    message += " már nem egyezik a jelentéseivel, és most nem készíthető el újra; a fájl változatlan maradt.\n"_cp;
    message += outcome.message;
    MessageBoxes::showError(window_, message, outcome.file, outcome.line, outcome.detail);
}

} // namespace varnok
