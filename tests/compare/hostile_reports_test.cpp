// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever bytes a report holds, a comparison ends in its listing or in one
// of the program's own error messages, quickly, and writes only its result
// file. The bound is on the processor time the run takes, which a busy machine
// does not stretch as it stretches the time on the clock. Sanitizer builds set
// VARNOK_TIME_SCALE, as they run several times slower.
#include "compare/comparison_run.hpp"
#include "report/error.hpp"
#include "support/cpu_time.hpp"
#include "support/fake_window.hpp"
#include "support/hostile_cases.hpp"
#include "support/program_errors.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdio>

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
    const test::CpuTime run;
    std::string error;
    try {
        window.run(ReportFolder(dir.path()), "ABCD", "2");
    } catch (const Error& caught) {
        error = caught.message();
    }
    const double seconds = run.seconds();

    EXPECT_LT(seconds, GetParam().seconds * VARNOK_TIME_SCALE);
    std::printf("[ %s ] %.3f s of processor time\n", GetParam().description, seconds);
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
