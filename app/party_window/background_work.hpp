// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace varnok {

// Runs tasks one after another on a thread of its own, in the order they
// were posted, so that no window waits for them. A task works on copies of
// what it needs and hands its results back with deliver(), which runs them
// on the thread that owns this object. cancel() stops the task under way at
// its next look at its stop token and drops those not begun; going away
// does the same and waits for the thread to end.
class BackgroundWork : public QObject {
    Q_OBJECT
public:
    using Task = std::function<void(std::stop_token)>;

    explicit BackgroundWork(QObject* parent = nullptr);
    ~BackgroundWork() override;

    void post(Task task);
    void cancel();
    // Whether a task posted has not ended yet (as the owner's thread has
    // been told).
    bool busy() const { return unfinished_ > 0; }

    // From a task: runs what on the owner's thread, after what the task
    // delivered before.
    void deliver(std::function<void()> what);

private:
    void run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Task> tasks_;
    std::stop_source current_; // the task under way's
    int unfinished_ = 0;       // the owner's thread's count of the tasks posted and not ended
    std::jthread thread_;      // last: started once the rest is there
};

} // namespace varnok
