#include "storage/task_beside.hpp"

#include <system_error>
#include <utility>

namespace varnok {

TaskBeside::TaskBeside(std::function<void()> task) : run_(std::make_unique<Run>())
{
    run_->task = std::move(task);
    try {
        run_->thread = std::thread([run = run_.get()] { run->run(); });
    } catch (const std::system_error&) {
        // No second thread to be had: the task runs here, now, and join
        // throws its error as it would have.
        run_->run();
    }
}

void TaskBeside::Run::run() noexcept
{
    try {
        task();
    } catch (...) {
        error = std::current_exception();
    }
}

TaskBeside& TaskBeside::operator=(TaskBeside&& other) noexcept
{
    if (this != &other) {
        wait();
        run_ = std::move(other.run_);
    }
    return *this;
}

TaskBeside::~TaskBeside() { wait(); }

void TaskBeside::wait() noexcept
{
    if (run_ && run_->thread.joinable())
        run_->thread.join();
}

void TaskBeside::join()
{
    wait();
    if (run_ && run_->error)
        std::rethrow_exception(std::exchange(run_->error, nullptr));
}

} // namespace varnok
