// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The party's reports read by two readers on a thread of the window's own,
// while the window's thread runs a character's comparison: every thread
// compares names with state of its own. Run under ThreadSanitizer by the
// tsan preset.
#include "history/history_csv.hpp"
#include "history/turn_history.hpp"
#include "party/party_comparison.hpp"
#include "party/whereabouts.hpp"
#include "support/temp_dir.hpp"
#include "support/turn_report_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace varnok {
namespace {

TEST(ThreadedParty, ReadsEveryCharacterWhileTheWindowsThreadCompares)
{
    test::TempDir dir;
    for (const auto& entry : std::filesystem::directory_iterator(VARNOK_EXAMPLES_DIR))
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
    for (const char* code : {"AAAA", "BBBB", "CCCC"})
        for (int turn = 1; turn <= 6; ++turn)
            dir.write(std::string(code) + "_" + std::to_string(turn) + ".htm",
                      test::turnReportText(std::to_string(turn), {"2 kard", "1 Őrláng-gyűrű"}));
    const ReportFolder folder(dir.path());
    const std::vector<PartyMember> members = partyMembers(folder);

    std::vector<std::string> read;
    int told = 0;
    {
        std::jthread reading([&] {
            for (int round = 0; round < 3; ++round) {
                const auto party = buildPartyHistory(members, [&](int, int) { ++told; });
                ASSERT_TRUE(party);
                std::string csv;
                for (const HistoryTable& history : party->histories)
                    csv += historyCsv(history);
                read.push_back(csv);
            }
        });
        SilentProgress progress;
        for (int round = 0; round < 5; ++round)
            EXPECT_TRUE(compareLatestTurns(folder, *findMember(members, "TARK"), progress).succeeded());
    }
    std::string expected;
    for (const PartyMember& member : members)
        expected += historyCsv(*buildHistory(folder, member.code));
    EXPECT_EQ(told, 3 * (3 + 2 + 3 * 6));
    EXPECT_EQ(read, std::vector<std::string>(3, expected));
}

} // namespace
} // namespace varnok
