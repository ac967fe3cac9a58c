// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "party/party_csv.hpp"
#include "party/party_members.hpp"
#include "report/cp1250.hpp"
#include "support/error_of.hpp"
#include "support/temp_dir.hpp"
#include "support/turn_report_text.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace varnok {
namespace {

using namespace varnok::literals;
using testing::ElementsAre;

// A member as code, highest turn, number of reports and missing turns.
struct MemberSummary {
    // The member's code in one spelling, although its files may differ in letter case.
    std::string code;
    // Taken from the names in the folder, so it can lie above the turn of the last readable file.
    std::int32_t highestTurn;
    int reports;
    std::string missing;
    // ElementsAre compares whole summaries through this operator.
    bool operator==(const MemberSummary&) const = default;
};

// Flattens each member into values that can be compared and printed. The missing turns go through
// missingTurnsText, so the expectations state ranges as text, such as "4–6", instead of building
// range objects.
std::vector<MemberSummary> summaries(const std::vector<PartyMember>& members)
{
    std::vector<MemberSummary> out;
    for (const PartyMember& member : members)
        out.push_back({member.code, member.highestTurn, member.reportCount(), missingTurnsText(member.missingTurns)});
    return out;
}

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a summary when
// a match fails.
void PrintTo(const MemberSummary& member, std::ostream* out)
{
    *out << member.code << " " << member.highestTurn << " " << member.reports << " [" << member.missing << "]";
}

// TARK has three reports up to turn 13 and yet no missing turns: counting starts at a member's
// earliest report, not at turn 1.
TEST(PartyMembers, OfTheExamples)
{
    const auto members = partyMembers(ReportFolder(VARNOK_EXAMPLES_DIR));
    EXPECT_THAT(summaries(members), ElementsAre(MemberSummary{"TARK", 13, 3, ""}, MemberSummary{"ZSUZ", 5, 2, ""}));
    EXPECT_EQ(members[0].latestReport()->name, "TARK_13.htm");
    // Lines end in CR LF, the last one too, and a member without missing turns keeps an empty last
    // field, so each row has four.
    EXPECT_EQ(membersCsv(members), "Kód,Utolsó forduló,Jelentések,Hiányzó fordulók\r\n"
                                   "TARK,13,3,\r\n"
                                   "ZSUZ,5,2,\r\n");
}

// All files hold the same text, so the turns can only come from their names.
TEST(PartyMembers, InTheWindowsOrderWithTheTurnsMissingUpToTheHighest)
{
    test::TempDir dir;
    const std::string report = test::turnReportText("1", {});
    for (const char* name : {"BBBB_2.htm", "aaaa_1.htm", "AAAA_3.htm", "AAAA_7.htm", "AAAA_8.htm", "CCCC_2.htm"})
        dir.write(name, report);
    // The window offers the highest turn of any name, spelt as the last name
    // that raised it; a directory is no report.
    std::filesystem::create_directory(dir / "CCCC_4.htm");
    // AAAA has reports of turns 1, 3, 7 and 8, which leaves 2 and 4–6. CCCC has one file, of turn
    // 2, but the directory raises its highest turn to 4, so 3–4 are missing while the report count
    // stays 1.
    EXPECT_THAT(summaries(partyMembers(ReportFolder(dir.path()))),
                ElementsAre(MemberSummary{"AAAA", 8, 4, std::string("2, 4–6"_cp)}, MemberSummary{"BBBB", 2, 1, ""},
                            MemberSummary{"CCCC", 4, 1, std::string("3–4"_cp)}));
}

TEST(PartyMembers, ARowOfMissingTurnsIsQuotedInTheCsv)
{
    // A range of one turn, {4, 4}, is written as "4" and {6, 8} as "6–8". The comma that joins
    // them would split the field, hence the quotes.
    PartyMember member{"ABCD", 9, {{3, "ABCD_3.htm", {}}, {9, "ABCD_9.htm", {}}}, {{4, 4}, {6, 8}}};
    EXPECT_EQ(membersCsv({member}), "Kód,Utolsó forduló,Jelentések,Hiányzó fordulók\r\n"
                                    "ABCD,9,2,\"4, 6–8\"\r\n");
}

// The digits must run up to the extension: "1x" is no turn, while .html serves as well as .htm.
TEST(PartyMembers, AStrayNameIsPassedOverAsTheWindowsScanPassesItOver)
{
    test::TempDir dir;
    dir.write("ABCD_1x.htm", test::turnReportText("1", {}));
    dir.write("ABCD_2.html", test::turnReportText("1", {}));
    const std::vector<PartyMember> members = partyMembers(ReportFolder(dir.path()));
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].highestTurn, 2);
    ASSERT_EQ(members[0].reports.size(), 1u);
    EXPECT_EQ(members[0].reports[0].name, "ABCD_2.html");
}

TEST(PartyMembers, FindsAMemberInAnyLetterCase)
{
    const auto members = partyMembers(ReportFolder(VARNOK_EXAMPLES_DIR));
    // Fatal, because the next line dereferences the pointer; a code that no member has gives
    // nullptr.
    ASSERT_NE(findMember(members, "zsuz"), nullptr);
    EXPECT_EQ(findMember(members, "zsuz")->code, "ZSUZ");
    EXPECT_EQ(findMember(members, "ABCD"), nullptr);
}

} // namespace
} // namespace varnok
