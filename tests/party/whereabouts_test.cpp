// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "party/whereabouts.hpp"
#include "report/code_page.hpp"
#include "report/cp1250.hpp"
#include "support/temp_dir.hpp"
#include "support/turn_report_text.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stop_token>

namespace varnok {
namespace {

using namespace varnok::literals;
using testing::ElementsAre;

// AAAA gave its two alma away in turn 2 and has held one kard since turn 3;
// BBBB got the alma in turn 2, has no report of turn 3, and its kard report
// of turn 5 cannot be read.
class Whereabouts : public testing::Test {
protected:
    // A member and not a local of SetUp, because the progress test reads the files a second time.
    test::TempDir dir;
    std::vector<PartyMember> members;
    // The histories stand in the order of the members: AAAA at 0, BBBB at 1, CCCC at 2.
    PartyHistory party;

    void SetUp() override
    {
        dir.write("AAAA_1.htm", test::turnReportText("5", {"3 kard", "2 alma"}));
        dir.write("AAAA_2.htm", test::turnReportText("5", {"3 kard"}));
        dir.write("AAAA_3.htm", test::turnReportText("5", {"1 kard"}));
        // The capital letter is deliberate: it is the same item as in turn 3, so the holding goes
        // on, but its latest spelling is now "Kard".
        dir.write("AAAA_4.htm", test::turnReportText("5", {"1 Kard"}));
        dir.write("BBBB_1.htm", test::turnReportText("5", {}));
        dir.write("BBBB_2.htm", test::turnReportText("5", {"2 alma"}));
        // No file is written for BBBB's turn 3, which makes the gap that breaks its holding of the
        // alma.
        dir.write("BBBB_4.htm", test::turnReportText("5", {"2 alma", "1 bot"}));
        dir.write("CCCC_1.htm", test::turnReportText("5", {"1 bot"}));
        // "1x" is no count, so this report cannot be read; the party is still built, with the
        // other reports.
        dir.write("CCCC_2.htm", test::turnReportText("5", {"1x bot"}));
        members = partyMembers(ReportFolder(dir.path()));
        auto read = buildPartyHistory(members);
        // A fatal failure in SetUp keeps the test body from running on an empty party.
        ASSERT_TRUE(read);
        party = std::move(*read);
    }

    // Gives the lines for one item in the order whereIs finds the holders, one for each member
    // that has or had it.
    std::vector<std::string> textsOf(std::string_view item)
    {
        std::vector<std::string> texts;
        for (const Whereabout& whereabout : whereIs(party, item))
            texts.push_back(whereaboutText(party, whereabout));
        return texts;
    }
};

// The item is looked up in any letter case. A member whose latest report lacks it is told with the
// last turn that had it, and a member that never had it is left out, as BBBB is for the kard.
TEST_F(Whereabouts, SayWhoHoldsAnItemNowAndWhoHeldItLast)
{
    EXPECT_THAT(textsOf("ALMA"),
                ElementsAre("AAAA: utoljára az 1. fordulóban, 2 db"_cp, "BBBB: 2 db a 4. forduló óta"_cp));
    EXPECT_THAT(textsOf("kard"), ElementsAre("AAAA: 1 db a 3. forduló óta"_cp));
    // CCCC's latest report cannot be read: it held the bot last in turn 1.
    EXPECT_THAT(textsOf("bot"),
                ElementsAre("BBBB: 1 db a 4. forduló óta"_cp, "CCCC: utoljára az 1. fordulóban, 1 db"_cp));
    EXPECT_THAT(textsOf("pajzs"), ElementsAre());
}

// The turn is found by going back from the latest report while the count stays the same. AAAA's
// kard runs 3, 3, 1, 1 over turns 1 to 4, which gives 3. An item absent from the latest report, or
// a latest report that cannot be read, gives no turn.
TEST_F(Whereabouts, HeldSinceStopsAtAnotherCountAGapOrAnUnreadableReport)
{
    EXPECT_EQ(heldSince(party.histories[0], "kard"), 3);
    EXPECT_EQ(heldSince(party.histories[0], "alma"), std::nullopt);
    EXPECT_EQ(heldSince(party.histories[1], "alma"), 4); // turn 3 is missing
    // No list in SetUp names this item; turnReportText puts it into the report itself, so it is
    // held from the first turn.
    EXPECT_EQ(heldSince(party.histories[0], "arany (50)"), 1);
    EXPECT_EQ(heldSince(party.histories[2], "bot"), std::nullopt);
}

// The kard appears once, in the spelling of AAAA's turn 4, and after "bot", where plain byte order
// would put its capital first.
TEST_F(Whereabouts, ItemNamesOfTheWholePartyEachOnce)
{
    EXPECT_THAT(partyItemNames(party), ElementsAre("arany (50)", "alma", "bot", "Kard"));
}

// The total is 4 + 3 + 2 reports, and the count runs on from one member to the next. CCCC's
// unreadable report counts as read too, or the last step would never reach 9.
TEST_F(Whereabouts, ProgressCountsOverThePartyAndAStopEndsTheRead)
{
    std::vector<std::pair<int, int>> told;
    ASSERT_TRUE(buildPartyHistory(members, [&](int read, int total) { told.emplace_back(read, total); }));
    EXPECT_THAT(told, ElementsAre(std::pair{1, 9}, std::pair{2, 9}, std::pair{3, 9}, std::pair{4, 9}, std::pair{5, 9},
                                  std::pair{6, 9}, std::pair{7, 9}, std::pair{8, 9}, std::pair{9, 9}));

    std::stop_source stop;
    // Asking for the stop from inside the callback places it at report 3 of 9 whatever the speed
    // of the read. A stopped read gives no party at all, not a partial one.
    const auto stopAtThree = [&](int read, int) {
        if (read == 3)
            stop.request_stop();
    };
    EXPECT_FALSE(buildPartyHistory(members, stopAtThree, stop.get_token()));
}

// Hungarian puts "az" before a number whose spoken form begins with a vowel: 1 (egy), 5 (öt), 50
// (ötven) and 1000 (ezer). The first digit alone does not decide: 11 is tizenegy, 100 is száz and
// 10000 is tízezer, which all take "a".
TEST(WhereaboutText, PutsTheArticleAsTheTurnIsSaid)
{
    // The text needs only the member's code, so the histories stay empty.
    PartyHistory party{{"TARK"}, {}};
    const struct {
        std::int32_t turn;
        const char* text;
    } cases[] = {
        {1, "TARK: utoljára az 1. fordulóban, 3 db"},       {5, "TARK: utoljára az 5. fordulóban, 3 db"},
        {12, "TARK: utoljára a 12. fordulóban, 3 db"},      {11, "TARK: utoljára a 11. fordulóban, 3 db"},
        {50, "TARK: utoljára az 50. fordulóban, 3 db"},     {100, "TARK: utoljára a 100. fordulóban, 3 db"},
        {1000, "TARK: utoljára az 1000. fordulóban, 3 db"}, {10000, "TARK: utoljára a 10000. fordulóban, 3 db"},
        {0, "TARK: utoljára a 0. fordulóban, 3 db"},
    };
    // The Whereabout holds the member's index, whether the item is held now, the turn and the
    // count. The text is converted to UTF-8 to compare it with the plain literals of the table.
    for (const auto& each : cases)
        EXPECT_EQ(utf8Bytes(cp1250ToUtf8(whereaboutText(party, Whereabout{0, false, each.turn, 3}))), each.text);
    EXPECT_EQ(whereaboutText(party, Whereabout{0, true, 7, 2}), "TARK: 2 db a 7. forduló óta"_cp);
}

} // namespace
} // namespace varnok
