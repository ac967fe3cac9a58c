// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "compare/comparison_run.hpp"
#include "report/report_folder.hpp"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace varnok {

// Runs comparisons one after another on a thread of their own, each on its
// own lists, and saves their result files as the window's run does; nothing
// is shown. Used to write again the listings whose reports changed while the
// window goes on answering. Needs no Qt, so that the threaded tests run it
// under ThreadSanitizer.
class BackgroundComparisons {
public:
    struct Job {
        ReportFolder folder; // a copy: the thread shares nothing with the window
        std::string code;    // code page 1250
        std::string turnText;
        int generation = 0; // the caller's own mark, handed back with the job
    };
    // How a job ended: its result file written, or why not (the refusal's
    // text, or the error's parts, all code page 1250).
    struct Outcome {
        bool written = false;
        std::string message;
        std::string file;
        int line = 0;
        std::string detail;
    };
    // Called on the comparisons' thread after each job.
    using Finished = std::function<void(const Job&, const Outcome&)>;

    explicit BackgroundComparisons(Finished finished);
    // Waits for the job under way; the jobs still waiting are dropped.
    ~BackgroundComparisons();

    void add(Job job);

    // One comparison as a job runs it, on the calling thread.
    static Outcome run(const Job& job);
    // How a comparison ended that shows its messages on the sink given and
    // tells whether it showed its listing; its error is caught.
    static Outcome outcomeOf(const std::function<bool(MessageSink&)>& comparison);

private:
    void work();

    Finished finished_;
    std::mutex mutex_;
    // A plain condition variable and a flag, not a wait on the thread's stop
    // token: with MinGW's GCC 12 that wait can sleep through the stop, and
    // the window would hang on closing.
    std::condition_variable wake_;
    std::deque<Job> waiting_;
    bool stopping_ = false;
    std::jthread thread_; // last: stopped and joined before the rest goes
};

} // namespace varnok
