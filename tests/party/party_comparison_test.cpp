// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "party/party_comparison.hpp"
#include "report/cp1250.hpp"
#include "report/turn_reports.hpp"
#include "support/fake_window.hpp"
#include "support/temp_dir.hpp"
#include "support/turn_report_text.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace varnok {
namespace {

using namespace varnok::literals;
using testing::ElementsAre;

// Runs comparisons through compareTurn or compareLatestTurns and holds the outcome against the
// window's run, the saved result file and stored expected files. expectAsMehet is the shared
// check: it fills two fresh folders alike, runs one way in each and compares listing, refusal,
// error and file. The tests supply the folder contents, from the example reports to small reports
// that end in a refusal or an error.
void copyExamples(const test::TempDir& dir)
{
    for (const auto& entry : std::filesystem::directory_iterator(VARNOK_EXAMPLES_DIR))
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
}

// The same run through the library's party and through "Mehet", each in a
// folder of its own: the same listing, message, error and result file.
void expectAsMehet(const std::function<void(const test::TempDir&)>& fill, std::string_view code, std::int32_t turn)
{
    // Each run may write a result file, so in a shared folder the second run could overwrite the
    // first one's and the file check below would compare a file with itself.
    test::TempDir partyDir, windowDir;
    fill(partyDir);
    fill(windowDir);
    SilentProgress progress;
    const PartyComparison party = compareTurn(ReportFolder(partyDir.path()), code, turn, progress);

    test::FakeWindow window;
    std::optional<Error> windowError;
    try {
        window.run(ReportFolder(windowDir.path()), code, std::to_string(turn));
    } catch (const Error& error) {
        // The window fails by throwing while compareTurn returns its error, so the exception is
        // kept as a value that can be compared field by field.
        windowError = error;
    }
    EXPECT_EQ(party.listing, window.memo);
    EXPECT_EQ(party.refusal.has_value(), !window.messages.empty());
    // EXPECT above does not stop the helper on a mismatch, so both sides are tested again before
    // the optional and front() are used.
    if (party.refusal && !window.messages.empty()) {
        EXPECT_EQ(*party.refusal, window.messages.front());
    }
    // ASSERT leaves the helper on a mismatch, so party.error is dereferenced below only when both
    // sides hold an error.
    ASSERT_EQ(party.error.has_value(), windowError.has_value());
    if (windowError) {
        EXPECT_EQ(party.error->message(), windowError->message());
        EXPECT_EQ(party.error->file(), windowError->file());
        EXPECT_EQ(party.error->line(), windowError->line());
    }
    EXPECT_EQ(party.succeeded(), !windowError && window.messages.empty());
    const std::string result = resultName(code, turn);
    // A directory bearing the result's name counts as no file, which keeps read() away from it.
    const auto isFile = [&](const test::TempDir& dir) { return std::filesystem::is_regular_file(dir / result); };
    ASSERT_EQ(isFile(partyDir), isFile(windowDir));
    if (isFile(windowDir)) {
        EXPECT_EQ(partyDir.read(result), windowDir.read(result));
    }
}

TEST(PartyComparison, OfEachExampleCharacterIsTheListingMehetSaves)
{
    for (const auto& [code, turn] : {std::pair{"TARK", 13}, std::pair{"ZSUZ", 5}}) {
        SCOPED_TRACE(code);
        test::TempDir dir;
        copyExamples(dir);
        SilentProgress progress;
        const auto members = partyMembers(ReportFolder(dir.path()));
        const PartyComparison party =
            compareLatestTurns(ReportFolder(dir.path()), *findMember(members, code), progress);
        EXPECT_TRUE(party.succeeded());
        EXPECT_EQ(party.turn, turn);
        const std::string result = resultName(code, turn);
        const std::string expected = test::readFile(std::filesystem::path(VARNOK_EXPECTED_DIR) / result);
        EXPECT_EQ(dir.read(result), expected);
        std::string shown;
        // Listing lines carry no line ends, while the file closes each line with CR LF, the last
        // one included.
        for (const std::string& line : party.listing)
            shown += line + "\r\n";
        EXPECT_EQ(shown, expected);
        expectAsMehet(copyExamples, code, turn);
    }
}

TEST(PartyComparison, RefusesAndFailsAsMehetDoes)
{
    const std::string report = test::turnReportText("5", {"1 kard"});
    const struct {
        const char* what;
        // Called twice for a case, once for each folder, so it must write the same contents both
        // times.
        std::function<void(const test::TempDir&)> fill;
    } cases[] = {
        {"one turn only", [&](const test::TempDir& dir) { dir.write("ABCD_7.htm", report); }},
        {"no turn report",
         [&](const test::TempDir& dir) {
             dir.write("ABCD_6.htm", report);
             dir.write("ABCD_7.htm", "<HTML>\r\nnothing here\r\n");
         }},
        {"a count that is no number",
         [&](const test::TempDir& dir) {
             dir.write("ABCD_6.htm", report);
             dir.write("ABCD_7.htm", test::turnReportText("5", {"1x kard"}));
         }},
        {"a result file that cannot be written",
         [&](const test::TempDir& dir) {
             dir.write("ABCD_6.htm", report);
             dir.write("ABCD_7.htm", test::turnReportText("6", {"2 kard"}));
             // A directory already holding the result's name makes creating the file fail without
             // relying on access rights.
             std::filesystem::create_directory(dir / "ABCD_6-7.txt");
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        expectAsMehet(each.fill, "ABCD", 7);
    }
}

TEST(PartyComparison, KeepsTheListingShownBeforeTheResultFileFailed)
{
    test::TempDir dir;
    dir.write("ABCD_6.htm", test::turnReportText("5", {"1 kard"}));
    dir.write("ABCD_7.htm", test::turnReportText("6", {"2 kard"}));
    std::filesystem::create_directory(dir / "ABCD_6-7.txt");
    SilentProgress progress;
    const PartyComparison party = compareTurn(ReportFolder(dir.path()), "ABCD", 7, progress);
    ASSERT_TRUE(party.error);
    EXPECT_EQ(party.error->message(), "Cannot create file ABCD_6-7.txt");
    EXPECT_FALSE(party.error->detail().empty());
    // Money rises from 5 to 6 and kard from 1 to 2, so each line shows a gain of 1. The listing
    // stays filled although the error is set.
    EXPECT_THAT(party.listing, ElementsAre("     1 arany (50)", "     1 kard"));
}

TEST(PartyComparison, HeadingNamesTheCodeAndBothTurns)
{
    EXPECT_EQ(comparisonHeading("TARK", 13), "TARK 12–13"_cp);
    // The turn before the lowest 32-bit value is -2147483649, so the heading needs wider
    // arithmetic than the turn's own type. The value is written as a subtraction because
    // 2147483648 does not fit a 32-bit int.
    EXPECT_EQ(comparisonHeading("ABCD", -2147483647 - 1), "ABCD -2147483649–-2147483648"_cp);
}

} // namespace
} // namespace varnok
