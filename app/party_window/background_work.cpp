// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/party_window/background_work.hpp"

#include <QMetaObject>

namespace varnok {

BackgroundWork::BackgroundWork(QObject* parent)
    : QObject(parent), thread_([this](std::stop_token stop) { run(std::move(stop)); })
{
}

BackgroundWork::~BackgroundWork()
{
    // Before anything the thread uses goes.
    cancel();
    // Wakes run() from its wait. The join then lasts until a task under way returns, however long
    // it takes to look at its token.
    thread_.request_stop();
    thread_.join();
}

void BackgroundWork::post(Task task)
{
    // Changed without the lock, so post() and cancel() belong on the owner's thread, where the
    // delivered decrement runs too.
    ++unfinished_;
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void BackgroundWork::cancel()
{
    const std::lock_guard lock(mutex_);
    current_.request_stop();
    // The tasks dropped end now; the one under way tells its end itself.
    unfinished_ -= static_cast<int>(tasks_.size());
    tasks_.clear();
}

void BackgroundWork::deliver(std::function<void()> what)
{
    QMetaObject::invokeMethod(this, std::move(what), Qt::QueuedConnection);
}

void BackgroundWork::run(std::stop_token stop)
{
    while (true) {
        Task task;
        std::stop_token taskStop;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !tasks_.empty(); }))
                return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
            // Made under the lock that took the task from the queue, so cancel() finds a task
            // either queued or behind this source. A stop asked of an earlier task never reaches
            // this one.
            current_ = std::stop_source();
            taskStop = current_.get_token();
        }
        task(taskStop);
        // Queued behind the task's own deliveries, so busy() turns false after its results have
        // arrived.
        deliver([this] { --unfinished_; });
    }
}

} // namespace varnok
