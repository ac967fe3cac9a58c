// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stray name among the reports (ABCD_6a.htm, a player's second copy) is
// told once, naming the file, and every other report is still offered: at
// the start, in a folder chosen, and at every rescan.
#include "app/controls/drop_down_list.hpp"
#include "app/controls/spin_edit.hpp"
#include "app/folder_fixture.hpp"

#include <QAction>
#include <QTest>

#include <gmock/gmock.h>

#include <filesystem>

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Far above the watch's settling time: a busy machine delays its events.
constexpr int watchWaitMilliseconds = 60000;

class StrayNames : public test::FolderTest {
protected:
    static Shown strayBox(const char* name, const char* turnPart)
    {
        return error((std::string("'") + turnPart + "' is not a valid integer value.\nFájl: " + name +
                      " – nevezze át, vagy tegye másik mappába: addig kimarad")
                         .c_str());
    }
    // Lets the boxes queued by a scan come up.
    static void settle() { QTest::qWait(50); }
};

TEST_F(StrayNames, AreToldOnceAtTheStartAndTheOtherReportsAreOffered)
{
    writeReports({"ABCD_5.htm", "ABCD_6.htm", "ABCD_6a.htm", "EFGH_x.html", "EFGH_2.htm"});
    TLista& lista = open();
    settle();
    EXPECT_THAT(shown, ElementsAre(strayBox("ABCD_6a.htm", "6a"), strayBox("EFGH_x.html", "x")));
    EXPECT_EQ(lista.Karszam->count(), 2);
    EXPECT_EQ(lista.Karszam->currentText(), "ABCD");
    EXPECT_EQ(lista.fordszam->text(), "6");
}

TEST_F(StrayNames, ARescanTellsANewStrayNameOnceAndStillOffersNewReports)
{
    writeReports({"ABCD_5.htm", "ABCD_6.htm"});
    TLista& lista = open();
    settle();
    ASSERT_THAT(shown, IsEmpty());

    dir.write("ABCD_6a.htm", moneyOnly);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, watchWaitMilliseconds));
    for (const char* name : {"ABCD_7.htm", "ABCD_8.htm"}) { // each a rescan of its own
        dir.write(name, moneyOnly);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return lista.fordszam->text() == QString(name).mid(5, 1); }, watchWaitMilliseconds));
        settle();
    }
    EXPECT_THAT(shown, ElementsAre(strayBox("ABCD_6a.htm", "6a")));

    // Gone and back: told again.
    std::filesystem::remove(dir / "ABCD_6a.htm");
    dir.write("ABCD_9.htm", moneyOnly);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista.fordszam->text() == "9"; }, watchWaitMilliseconds));
    dir.write("ABCD_6a.htm", moneyOnly);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 2; }, watchWaitMilliseconds));
    EXPECT_EQ(shown.back(), strayBox("ABCD_6a.htm", "6a"));
}

TEST_F(StrayNames, AChosenFolderTellsItsOwn)
{
    writeReports({"ABCD_5.htm", "ABCD_5a.htm"});
    TLista& lista = open();
    settle();
    ASSERT_THAT(shown, ElementsAre(strayBox("ABCD_5a.htm", "5a")));

    test::TempDir other;
    other.write("ABCD_5a.htm", moneyOnly);
    other.write("IJKL_3.htm", moneyOnly);
    dialogAnswers.push_back(text(other.path()));
    lista.folderAction->trigger();
    settle();
    EXPECT_THAT(shown, ElementsAre(strayBox("ABCD_5a.htm", "5a"), strayBox("ABCD_5a.htm", "5a")));
    EXPECT_EQ(lista.Karszam->currentText(), "IJKL");
}

TEST_F(StrayNames, AFolderOfStrayNamesOnlyHoldsNoReport)
{
    writeReports({"ABCD_5.htm"});
    TLista& lista = open();
    test::TempDir other;
    other.write("ABCD_5a.htm", moneyOnly);
    dialogAnswers.push_back(text(other.path()));
    lista.folderAction->trigger();
    settle();
    EXPECT_THAT(shown, ElementsAre(noTurnsIn(other.path()), strayBox("ABCD_5a.htm", "5a")));
    EXPECT_EQ(lista.folder().directory(), dir.path());
}

} // namespace
} // namespace varnok
