// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/kiszed.hpp"
#include "report/cp1250.hpp"
#include "report/progress_indicator.hpp"
#include "support/error_of.hpp"
#include "support/lists.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varnok {
namespace {

using namespace varnok::literals;
using test::linesOf;
using test::listOf;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs the whole extraction on small reports and checks the end inventory, the start inventory and
// the progress positions. The fixture owns the lists that a run fills, so a second run in one test
// meets what the first left there. The start amounts follow from the end amounts: what was gained
// is taken off and what was lost is put back. Progress begins at 10, which shows that moves are
// relative to it.
class Kiszed : public testing::Test {
protected:
    TStringList start;
    TStringList end;
    TStringList held;
    TStringList changes;
    RecordingProgress progress{10};

    void run(TStringList& report) { kiszed(report, start, end, ExtractionScratch{held, changes}, progress); }
};

TEST_F(Kiszed, ReadsBothInventoriesOfAReport)
{
    TStringList report = listOf({
        "<html><body>",
        "<p>Pénz:120 arany</p>"_cp,
        "<b>NÁLAD LÉVŐ TÁRGYAK</b><BR>"_cp,
        "Fegyverek és lövedékek<BR>2 Hosszú kard<BR>1 Íj (jó állapotban) 30 nyíl"_cp,
        "Löttyök és porok, tartóstul<BR>1 kulacs [benne 3 korty víz, fér még 2]"_cp,
        "Összsúly: 14 kg"_cp,
        "A FORDULÓ ELEJÉN MÉG MEGVOLT...<BR>10 nyíl"_cp,
        "EBBEN A FORDULÓBAN KERÜLT HOZZÁD...<BR>1 Íj (jó állapotban)"_cp,
        "E körben tett lépéseid térképe"_cp,
        "</body></html>",
    });
    run(report);
    EXPECT_THAT(linesOf(end), ElementsAre("arany (50)=120", "Hosszú kard=2"_cp, "Íj (jó állapotban)=1"_cp,
                                          "kulacs 3 víz=1"_cp, "nyíl=30"_cp));
    // With 30 nyíl at the end and 10 lost, the start had 40; 1 Íj less the 1 gained gives 0, and
    // an item at 0 keeps its line.
    EXPECT_THAT(linesOf(start), ElementsAre("arany (50)=120", "Hosszú kard=2"_cp, "Íj (jó állapotban)=0"_cp,
                                            "kulacs 3 víz=1"_cp, "nyíl=40"_cp));
    EXPECT_EQ(progress.position(), 50);
}

TEST_F(Kiszed, ClearsWhatAnEarlierCallLeft)
{
    TStringList first = listOf({"NÁLAD LÉVŐ TÁRGYAK"_cp, "1 kard"});
    run(first);
    TStringList second = listOf({"semmi"});
    run(second);
    EXPECT_THAT(linesOf(end), IsEmpty());
    EXPECT_THAT(linesOf(start), IsEmpty());
    EXPECT_THAT(linesOf(held), IsEmpty());
}

TEST_F(Kiszed, ProgressRunsFortyPositionsFromWhereItWas)
{
    TStringList report = listOf({"a", "b", "c", "d"});
    run(report);
    // Reading the four lines takes 35 of the forty positions, up to 45; the steps after that add
    // 1, 1 and 3.
    EXPECT_THAT(progress.positions, ElementsAre(19, 28, 36, 45, 46, 47, 50));
}

TEST_F(Kiszed, EmptyReportFailsWithEverythingCleared)
{
    held.append("old");
    end.append("old=1");
    TStringList report;
    // The lists are emptied before the failing access, so no old entries outlive the error.
    EXPECT_EQ(test::errorOf([&] { run(report); }), "List index out of bounds (0)");
    EXPECT_THAT(linesOf(end), IsEmpty());
    EXPECT_THAT(linesOf(held), IsEmpty());
    EXPECT_EQ(progress.position(), 10);
}

} // namespace
} // namespace varnok
