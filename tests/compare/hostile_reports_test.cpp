// Whatever bytes a report holds, a comparison ends in its listing or in one
// of the program's own error messages, quickly, and writes only its result
// file. Sanitizer builds set VARNOK_TIME_SCALE, as they run several times slower.
#include "compare/comparison_run.hpp"
#include "report/error.hpp"
#include "support/fake_window.hpp"
#include "support/hostile_cases.hpp"
#include "support/program_errors.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace varnok {
namespace {

using test::HostileCase;

class HostileReport : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileReport, EndsInTheListingOrAProgramErrorWithinItsBound)
{
    test::TempDir dir;
    const std::string previous = GetParam().previousReport();
    const std::string hostile = GetParam().report();
    dir.write("ABCD_1.htm", previous);
    dir.write("ABCD_2.htm", hostile);

    test::FakeWindow window;
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    try {
        window.run(ReportFolder(dir.path()), "ABCD", "2");
    } catch (const Error& caught) {
        error = caught.message();
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    EXPECT_LT(seconds, GetParam().seconds * VARNOK_TIME_SCALE);
    EXPECT_TRUE(window.messages.empty());
    if (error.empty()) {
        EXPECT_EQ(window.progress.position(), 100);
        EXPECT_TRUE(dir.exists("ABCD_1-2.txt"));
    } else {
        EXPECT_TRUE(test::isReportTextError(error)) << error;
        EXPECT_FALSE(dir.exists("ABCD_1-2.txt"));
    }
    EXPECT_EQ(dir.read("ABCD_1.htm"), previous);
    EXPECT_EQ(dir.read("ABCD_2.htm"), hostile);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), error.empty() ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Reports, HostileReport, testing::ValuesIn(test::hostileCases()));

} // namespace
} // namespace varnok
