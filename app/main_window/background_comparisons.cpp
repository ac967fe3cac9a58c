// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window/background_comparisons.hpp"

#include "compare/comparison_run.hpp"
#include "report/error.hpp"
#include "report/progress_indicator.hpp"

namespace varnok {
namespace {

class UnshownListing : public ListingView {
public:
    void showLines(const TStringList& /*lines*/) override { shown = true; }
    bool shown = false;
};

class KeptMessage : public MessageSink {
public:
    void showMessage(std::string_view cp1250Text) override { text = cp1250Text; }
    std::string text;
};

} // namespace

BackgroundComparisons::BackgroundComparisons(Finished finished)
    : finished_(std::move(finished)), thread_([this] { work(); })
{
}

BackgroundComparisons::~BackgroundComparisons()
{
    {
        const std::scoped_lock lock(mutex_);
        // Set under the mutex, so the worker cannot miss the wake-up between testing the flag and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
}

void BackgroundComparisons::add(Job job)
{
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void BackgroundComparisons::work()
{
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_)
            return; // the jobs still waiting are dropped
        const Job job = std::move(waiting_.front());
        waiting_.pop_front();
        // Released before the comparison, so add never waits for a whole run and finished_ may
        // call add without deadlock.
        lock.unlock();
        finished_(job, run(job));
    }
}

BackgroundComparisons::Outcome BackgroundComparisons::run(const Job& job)
{
    return outcomeOf([&job](MessageSink& messages) {
        TStringList prevReport, curReport, prevStart, prevEnd, curStart, curEnd, heldLines, changeLines, resultLines;
        const ComparisonLists lists{prevReport, curReport, prevStart,   prevEnd,    curStart,
                                    curEnd,     heldLines, changeLines, resultLines};
        SilentProgress progress;
        UnshownListing listing;
        runComparison(job.folder, job.code, job.turnText, lists, progress, listing, messages);
        // A shown listing is what counts as written.
        return listing.shown;
    });
}

BackgroundComparisons::Outcome BackgroundComparisons::outcomeOf(const std::function<bool(MessageSink&)>& comparison)
{
    KeptMessage messages;
    Outcome outcome;
    try {
        // If comparison throws, this assignment never happens and written stays false; messages
        // kept until then give way to the error's text.
        outcome.written = comparison(messages);
        outcome.message = messages.text;
    } catch (const Error& error) {
        outcome.message = error.message();
        outcome.file = error.file();
        outcome.line = error.line();
        outcome.detail = error.detail();
    } catch (const std::exception& error) {
        outcome.message = error.what(); // beyond the program's own messages: a report too large to hold
    }
    return outcome;
}

} // namespace varnok
