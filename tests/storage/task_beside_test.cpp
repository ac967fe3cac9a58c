// Run under ThreadSanitizer by the tsan preset.
#include "storage/task_beside.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace varnok {
namespace {

TEST(TaskBeside, JoinWaitsForTheTaskAndThrowsWhatItThrew)
{
    int done = 0;
    TaskBeside counting([&done] { done = 1; });
    counting.join();
    EXPECT_EQ(done, 1);

    TaskBeside failing([] { throw std::runtime_error("no room"); });
    TaskBeside moved = std::move(failing); // the error follows the task
    try {
        moved.join();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "no room");
    }
    moved.join(); // thrown once

    TaskBeside().join(); // a task done already
}

TEST(TaskBeside, EndsOnlyOnceItsTaskIsDone)
{
    int done = 0;
    {
        const TaskBeside counting([&done] { done = 1; });
    }
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace varnok
