#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <thread>

namespace varnok {

// Runs a task on a second thread while the caller goes on; join waits for it
// and throws what the task threw. Where no thread can be started, the task
// runs at once, on the calling thread, and join throws what it threw all the
// same. Until join, whatever the task works on is the task's alone.
class TaskBeside {
public:
    // A task that is done already.
    TaskBeside() = default;
    explicit TaskBeside(std::function<void()> task);
    TaskBeside(TaskBeside&&) noexcept = default;
    // Both wait for a task that join did not wait for; its error is then lost.
    TaskBeside& operator=(TaskBeside&& other) noexcept;
    ~TaskBeside();

    // Waits for the task to end; throws what the task threw.
    void join();

private:
    void wait() noexcept;

    // Where the task leaves its error: it stays put when the TaskBeside moves.
    struct Run {
        std::function<void()> task;
        std::thread thread;
        std::exception_ptr error;

        // Runs the task, keeping its error.
        void run() noexcept;
    };
    std::unique_ptr<Run> run_;
};

} // namespace varnok
