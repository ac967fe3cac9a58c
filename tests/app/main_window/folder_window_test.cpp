// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/drop_down_list.hpp"
#include "app/controls/spin_edit.hpp"
#include "app/desktop/folder_drop.hpp"
#include "app/desktop/remembered_settings.hpp"
#include "app/desktop/settled_reports.hpp"
#include "app/folder_fixture.hpp"
#include "report/cp1250.hpp"

#include "app/memo/result_memo.hpp"
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gmock/gmock.h>

namespace varnok {
namespace {

using namespace varnok::literals;
using testing::ElementsAre;
using testing::IsEmpty;

// How long a test waits for the window to follow a change: far above the
// watch's settling time, as a busy machine delays its events, and a wait that
// ends early costs nothing.
constexpr int watchWaitMilliseconds = 60000;

// The entries in the order the box shows them, so a comparison checks the sorting as well as the
// contents.
QStringList items(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

// The window on one folder with ABCD_5, ABCD_6 and EFGH_2, and a second
// folder to change to.
class FolderWindow : public test::FolderTest {
protected:
    // Starts without reports. A test must write at least one valid report name into it before
    // choosing it, or the window refuses the folder and keeps the old one.
    test::TempDir other;

    // The reports are written before the window opens, so its first scan finds them. It then
    // stands on ABCD, the first code, with turn 6, its highest.
    TLista& openWithReports()
    {
        writeReports({"ABCD_5.htm", "ABCD_6.htm", "EFGH_2.htm"});
        return open();
    }

    // The title while no listing is shown, with the path in full. A folder under HOME needs the
    // shortened form, which the first test spells out itself.
    static QString title(const std::filesystem::path& folder) { return QStringLiteral("Varnok – ") + text(folder); }

    // Ctrl+A selects the old number so that the keys replace it: typing 3 over 6 gives 3, not 63
    // or 36. Real key events are used so that the window sees a turn typed by the user, which a
    // rescan treats differently from one it set itself.
    void typeTurn(TLista& lista, const char* turn)
    {
        lista.fordszam->setFocus();
        QTest::keyClick(lista.fordszam, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(lista.fordszam, turn);
    }

    void pressCtrlO(QWidget* target)
    {
        // Shortcuts reach only the active window, so the key must wait until activation has
        // happened. A failed assertion here leaves this helper, not the calling test.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier);
    }

    // Drags urls over target and drops them there; whether target took them.
    static bool drop(QWidget* target, const QList<QUrl>& urls)
    {
        // Lives on the stack for both events, which works because sendEvent returns only after the
        // target has handled the event.
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A target that refuses the drag on entry gets no drop, as with a real drag, and the
        // result is false.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }
};

TEST_F(FolderWindow, TitleNamesTheFolderWithHomeShortened)
{
    TLista& lista = openWithReports();
    EXPECT_EQ(lista.windowTitle(), title(dir.path()));

    const QByteArray home = qgetenv("HOME");
    // Makes the parent of the first folder the home, so the second folder, created beside it, lies
    // directly under "~". HOME is put back as soon as the action returns, which means the title
    // has to be composed while the folder changes.
    qputenv("HOME", QByteArray::fromStdString(dir.path().parent_path().string()));
    other.write("ABCD_1.htm", "x");
    dialogAnswers.push_back(text(other.path()));
    lista.folderAction->trigger();
    qputenv("HOME", home);
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Varnok – ~/") + text(other.path().filename()));
}

// The title names the pair whose listing the memo shows until the code, the
// turn or the folder changes; another folder clears the memo.
TEST_F(FolderWindow, TitleNamesThePairOfTheListingShown)
{
    TLista& lista = openWithReports();
    const QString pair = QStringLiteral("Varnok – ABCD 5–6 – ") + text(dir.path());
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    EXPECT_EQ(lista.windowTitle(), pair);
    typeTurn(lista, "5");
    EXPECT_EQ(lista.windowTitle(), title(dir.path()));
    // Typing the old number again gives the boxes the same pair as before, ABCD 5–6, yet only a
    // new run brings the pair back into the title.
    typeTurn(lista, "6");
    EXPECT_EQ(lista.windowTitle(), title(dir.path())); // the listing is still the one of 5–6, but was left

    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    EXPECT_EQ(lista.windowTitle(), pair);
    lista.Karszam->setFocus();
    QTest::keyClick(lista.Karszam, Qt::Key_Down); // EFGH
    EXPECT_EQ(lista.windowTitle(), title(dir.path()));

    QTest::keyClick(lista.Karszam, Qt::Key_Up);
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    // Makes sure the memo holds text before the folder changes; otherwise the check for an empty
    // memo at the end would prove nothing.
    EXPECT_EQ(lista.eredm->toPlainText(), QString::fromUtf8("Nincs változás!\n"));
    other.write("ABCD_1.htm", "x");
    dialogAnswers.push_back(text(other.path()));
    lista.folderAction->trigger();
    EXPECT_EQ(lista.windowTitle(), title(other.path()));
    EXPECT_EQ(lista.eredm->toPlainText(), "");
}

// The memo shows a listing only while it belongs to the boxes: a run empties
// it when it starts, so a refused or failed run leaves no earlier pair's
// listing under the turn chosen, and the title names no pair.
TEST_F(FolderWindow, ARefusedOrFailedRunLeavesTheMemoEmptyAndNoPairInTheTitle)
{
    TLista& lista = openWithReports();
    // Neither ABCD_9 nor ABCD_8 exists, so this run is refused before any listing has been shown.
    typeTurn(lista, "9");
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    EXPECT_EQ(lista.windowTitle(), title(dir.path()));

    const QString pair = QStringLiteral("Varnok – ABCD 5–6 – ") + text(dir.path());
    // Brings the window to a finished run of ABCD 5–6, so that the run after it has a listing and
    // a titled pair to clear. It is used before the refused run and again before the failed one.
    const auto listed = [&] {
        typeTurn(lista, "6");
        QTest::mouseClick(lista.Button1, Qt::LeftButton);
        ASSERT_EQ(lista.eredm->toPlainText(), QString::fromUtf8("Nincs változás!\n"));
        ASSERT_EQ(lista.windowTitle(), pair);
    };
    listed();
    // Drops the message from the refused turn 9, since ElementsAre below accepts exactly one
    // message.
    shown.clear();
    typeTurn(lista, "5");
    QTest::mouseClick(lista.Button1, Qt::LeftButton); // ABCD_4 is missing
    EXPECT_THAT(shown, ElementsAre(plain("Két egymást követő fordulóra van szükségem!")));
    EXPECT_EQ(lista.eredm->toPlainText(), "");
    EXPECT_EQ(lista.windowTitle(), title(dir.path()));
    // The refused run leaves the bar at 10, short of the 100 that a finished run reaches.
    EXPECT_EQ(lista.Progress->value(), 10);

    listed();
    // The turn box still says 6 from listed(), so ABCD_5 is the earlier report of the pair. It
    // exists but cannot be read as a report, which gives an error naming the file instead of the
    // plain refusal above.
    dir.write("ABCD_5.htm", "nem HTML\r\n");
    shown.clear();
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    EXPECT_THAT(shown, ElementsAre(error("Ez a fájl nem fordulójelentés.\nFájl: ABCD_5.htm")));
    EXPECT_EQ(lista.eredm->toPlainText(), "");
    EXPECT_EQ(lista.windowTitle(), title(dir.path()));
}

TEST_F(FolderWindow, ContextMenuOffersTheFolderChoiceWithCtrlOAndTheHistoryWithCtrlH)
{
    TLista& lista = openWithReports();
    EXPECT_EQ(lista.contextMenuPolicy(), Qt::ActionsContextMenu);
    // With this policy Qt builds the context menu from the widget's own actions, so their order
    // here is the order of the menu.
    ASSERT_THAT(lista.actions(), ElementsAre(lista.folderAction, lista.historyAction, lista.partyAction,
                                             lista.guideAction, lista.aboutAction));
    EXPECT_EQ(lista.historyAction->text(), QString::fromUtf8("Történet…"));
    EXPECT_EQ(lista.historyAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(lista.folderAction->text(), QString::fromUtf8("Mappa választása…"));
    EXPECT_EQ(lista.folderAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(lista.partyAction->text(), QString::fromUtf8("Csapat…"));
    EXPECT_EQ(lista.partyAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
}

TEST_F(FolderWindow, ChoosingAFolderWithReportsOffersItsCodes)
{
    TLista& lista = openWithReports();
    // Written out of alphabetical order, and IJKL with two turns, so the checks below show that
    // the codes are sorted and that the highest turn, 4, is taken with 3 as the one before it.
    other.write("WXYZ_9.htm", "x");
    other.write("IJKL_3.htm", "x");
    other.write("IJKL_4.htm", "x");
    dialogAnswers.push_back(text(other.path()));

    lista.folderAction->trigger();

    // The dialog starts in the folder that is open at the time, not in the one about to be chosen.
    EXPECT_THAT(dialogStarts, ElementsAre(text(dir.path())));
    EXPECT_EQ(items(*lista.Karszam), (QStringList{"IJKL", "WXYZ"}));
    EXPECT_EQ(lista.Karszam->currentText(), "IJKL");
    EXPECT_EQ(lista.fordszam->text(), "4");
    EXPECT_EQ(lista.elozo->text(), "3");
    EXPECT_EQ(lista.windowTitle(), title(other.path()));
    EXPECT_EQ(lista.folder().directory(), other.path());
    EXPECT_EQ(rememberedFolder(), text(other.path()));
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(FolderWindow, CtrlOOpensTheDialogWhereverTheFocusIs)
{
    TLista& lista = openWithReports();
    // The turn box, the code list and the memo handle keys themselves, so any of them could
    // swallow Ctrl+O. No answer is queued, so the dialog counts as cancelled and the first folder
    // stays open for the next round.
    for (QWidget* focus : {static_cast<QWidget*>(&lista), static_cast<QWidget*>(lista.fordszam),
                           static_cast<QWidget*>(lista.Karszam), static_cast<QWidget*>(lista.eredm)}) {
        // Cleared for each round, so one entry afterwards means this key press opened the dialog
        // exactly once.
        dialogStarts.clear();
        focus->setFocus();
        pressCtrlO(focus);
        EXPECT_THAT(dialogStarts, ElementsAre(text(dir.path()))) << focus->objectName().toStdString();
    }
}

// One folder the window must turn down. The name in what appears in the test output through
// PrintTo.
struct RefusedFolder {
    const char* what;
    std::vector<const char*> reports;
    MessageBoxes::Kind kind;
    // Null stands for the message from noTurnsIn, which names the temporary folder and so cannot
    // be written down in the table; kind is then not looked at.
    const char* message;
    friend void PrintTo(const RefusedFolder& c, std::ostream* os) { *os << c.what; }
};

class FolderRefused : public FolderWindow, public testing::WithParamInterface<RefusedFolder> {};

TEST_P(FolderRefused, KeepsTheFolderThatWasOpen)
{
    TLista& lista = openWithReports();
    // Turn 3 differs from the 6 a fresh scan of this folder would set, so a reload shows up even
    // though the codes would look the same.
    typeTurn(lista, "3");
    // A marker that is neither of the two folders: whichever of them a refused choice might store
    // would replace it.
    rememberFolder(QStringLiteral("/earlier"));
    for (const char* report : GetParam().reports)
        other.write(report, "x");
    dialogAnswers.push_back(text(other.path()));

    lista.folderAction->trigger();

    EXPECT_THAT(shown, ElementsAre(GetParam().message ? Shown(GetParam().kind, QString::fromUtf8(GetParam().message))
                                                      : noTurnsIn(other.path())));
    EXPECT_EQ(items(*lista.Karszam), (QStringList{"ABCD", "EFGH"}));
    EXPECT_EQ(lista.fordszam->text(), "3");
    EXPECT_EQ(lista.windowTitle(), title(dir.path()));
    EXPECT_EQ(lista.folder().directory(), dir.path());
    EXPECT_EQ(rememberedFolder(), "/earlier");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FolderRefused,
    testing::Values(RefusedFolder{"no reports",
                                  {"notes.txt"},
                                  MessageBoxes::Kind::plain,
                                  nullptr}, // the folder named
                                            // Its stray name is told too, once the handler has
                                            // returned (StrayNames.AFolderOfStrayNamesOnlyHoldsNoReport).
                    RefusedFolder{"only a stray name", {"ABCD_1a.htm"}, MessageBoxes::Kind::plain, nullptr}));

TEST_F(FolderWindow, CancellingTheDialogChangesNothing)
{
    TLista& lista = openWithReports();
    lista.folderAction->trigger(); // no answer queued: cancelled
    // Shows that the action did reach the dialog, so the unchanged window is due to the
    // cancelling.
    EXPECT_EQ(dialogStarts.size(), 1U);
    EXPECT_EQ(items(*lista.Karszam), (QStringList{"ABCD", "EFGH"}));
    EXPECT_EQ(lista.windowTitle(), title(dir.path()));
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(FolderWindow, DroppingAFolderOrAReportOpensTheFolder)
{
    TLista& lista = openWithReports();
    other.write("IJKL_3.htm", "x");
    const QUrl folder = QUrl::fromLocalFile(text(other.path()));
    const QUrl report = QUrl::fromLocalFile(text(other / "IJKL_3.htm"));
    // Covers the window itself and controls inside it, with a folder as well as a report that
    // stands for its folder. The memo is a scroll area, which receives its drops on the viewport.
    for (auto [target, url] : {std::pair<QWidget*, QUrl>{&lista, folder}, std::pair<QWidget*, QUrl>{&lista, report},
                               std::pair<QWidget*, QUrl>{lista.eredm->viewport(), report},
                               std::pair<QWidget*, QUrl>{lista.Button1, folder}}) {
        // Without the way back, the box would still say IJKL from the round before and the wait
        // below would succeed at once, whatever the drop did.
        dialogAnswers.push_back(text(dir.path()));
        lista.folderAction->trigger(); // back to the first folder
        ASSERT_EQ(lista.Karszam->currentText(), "ABCD");

        EXPECT_TRUE(drop(target, {url})) << target->objectName().toStdString();
        // The folder may open after the drop event has returned, so the test runs the event loop
        // until the code changes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return lista.Karszam->currentText() == "IJKL"; }, watchWaitMilliseconds))
            << target->objectName().toStdString();
        EXPECT_EQ(lista.windowTitle(), title(other.path()));
    }
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(FolderWindow, DropsOfOtherThingsAreLeftToTheControls)
{
    TLista& lista = openWithReports();
    // The name looks like a report's, but the address is no local file, so the drag is refused on
    // entry.
    EXPECT_FALSE(drop(&lista, {QUrl(QStringLiteral("https://example.org/ABCD_7.htm"))}));
    // Gives a delayed folder change time to happen before the title is checked.
    QTest::qWait(50);
    EXPECT_EQ(lista.windowTitle(), title(dir.path()));
}

// Reports saved while the window is open.
struct Arrival {
    const char* what;
    bool typeATurn;  // the user typed turn 3 before the report came
    bool chooseEFGH; // the user chose EFGH before the report came
    std::vector<const char*> added;
    std::vector<const char*> removed;
    // The codes expected in the box afterwards, in order. With chosen and turn it describes the
    // window once the change has settled.
    QStringList offered;
    QString chosen;
    QString turn;
    friend void PrintTo(const Arrival& c, std::ostream* os) { *os << c.what; }
};

class ReportsWhileOpen : public FolderWindow, public testing::WithParamInterface<Arrival> {};

TEST_P(ReportsWhileOpen, AreOfferedWithoutARestart)
{
    TLista& lista = openWithReports();
    // EFGH is one step below ABCD, and choosing it moves the turn box to 2.
    if (GetParam().chooseEFGH) {
        lista.Karszam->setFocus();
        QTest::keyClick(lista.Karszam, Qt::Key_Down);
    }
    if (GetParam().typeATurn)
        typeTurn(lista, "3");
    for (const char* name : GetParam().added)
        dir.write(name, "x");
    for (const char* name : GetParam().removed)
        std::filesystem::remove(dir / name);

    // Both parts are needed. When ABCD_6 is removed the codes stay the same and only the turn
    // changes, from 6 to 5; when a turn was typed, only the codes change.
    const auto rescanned = [&] {
        return items(*lista.Karszam) == GetParam().offered && lista.fordszam->text() == GetParam().turn;
    };
    ASSERT_TRUE(QTest::qWaitFor(rescanned, watchWaitMilliseconds))
        << items(*lista.Karszam).join(' ').toStdString() << ", turn " << lista.fordszam->text().toStdString();
    EXPECT_EQ(lista.Karszam->currentText(), GetParam().chosen);
    // The box for the earlier turn follows the turn box whether the number was raised by the scan
    // (7 gives 6) or typed (3 gives 2).
    EXPECT_EQ(lista.elozo->text(), QString::number(GetParam().turn.toInt() - 1));
    // One entry for each code offered, so the stored turns stay in step with the list after codes
    // come and go.
    EXPECT_EQ(lista.lastTurns->count(), GetParam().offered.size());
    EXPECT_THAT(shown, IsEmpty());
}

// ABCE sorts between the two old codes. In the third case it takes the position EFGH had, so the
// choice has to follow the code, not the index. A turn set by the window follows the highest one,
// from 6 up to 7 or down to 5, while a typed 3 stays. Losing the chosen code falls back to ABCD
// with its own highest turn, 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportsWhileOpen,
    testing::Values(
        Arrival{"a new turn moves the turn box",
                false,
                false,
                {"ABCD_7.htm", "ABCE_1.htm"},
                {},
                {"ABCD", "ABCE", "EFGH"},
                "ABCD",
                "7"},
        Arrival{
            "a typed turn stays", true, false, {"ABCD_7.htm", "ABCE_1.htm"}, {}, {"ABCD", "ABCE", "EFGH"}, "ABCD", "3"},
        Arrival{"a new code takes its place, the choice stays",
                false,
                true,
                {"ABCE_1.htm"},
                {},
                {"ABCD", "ABCE", "EFGH"},
                "EFGH",
                "2"},
        Arrival{"the chosen code removed gives the first", false, true, {}, {"EFGH_2.htm"}, {"ABCD"}, "ABCD", "6"},
        Arrival{"a turn removed lowers the highest", false, false, {}, {"ABCD_6.htm"}, {"ABCD", "EFGH"}, "ABCD", "5"}));

TEST_F(FolderWindow, ReportsThatComeLaterAreFollowedInAChosenFolder)
{
    TLista& lista = openWithReports();
    other.write("IJKL_3.htm", "x");
    dialogAnswers.push_back(text(other.path()));
    lista.folderAction->trigger();
    // AAAA would sort to the front if this folder still fed the list.
    dir.write("AAAA_1.htm", "x"); // the folder left is no longer followed
    other.write("IJKL_4.htm", "x");
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista.fordszam->text() == "4"; }, watchWaitMilliseconds));
    // The wait above ends with the change in the new folder. Several more quiet periods give a
    // late rescan caused by the old folder time to show itself.
    QTest::qWait(5 * int(quietPeriod.count()));
    EXPECT_EQ(items(*lista.Karszam), (QStringList{"IJKL"}));
}

TEST_F(FolderWindow, ARescanLeavesTheLastRunAlone)
{
    // The heading has to be in code page 1250, as in real reports, for the lines after it to be
    // read as items carried. Going from 2 kard to 1 then gives a listing with a change in it.
    const std::string carried(std::string("NÁLAD LÉVŐ TÁRGYAK"_cp) + "\r\n");
    dir.write("ABCD_5.htm", carried + "2 kard\r\n");
    dir.write("ABCD_6.htm", carried + "1 kard\r\n");
    TLista& lista = open();
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    const QString listing = lista.eredm->toPlainText();
    // Copies, not references, so that later changes to the window's own lists cannot alter what
    // they are compared with.
    const TStringList previous = *lista.prevReport;
    const TStringList result = *lista.resultLines;
    ASSERT_EQ(lista.Progress->value(), 100);

    dir.write("ABCD_7.htm", "x");
    // The turn box moving to 7 proves that the rescan took place; without that, the unchanged
    // memo, lists and bar below would say nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista.fordszam->text() == "7"; }, watchWaitMilliseconds));
    EXPECT_EQ(lista.eredm->toPlainText(), listing);
    EXPECT_EQ(lista.prevReport->count(), previous.count());
    EXPECT_EQ(lista.resultLines->at(0), result.at(0));
    EXPECT_EQ(lista.Progress->value(), 100);
}

TEST_F(FolderWindow, AClosedWindowNoLongerFollowsItsFolder)
{
    TLista& lista = openWithReports();
    lista.close();
    dir.write("ABCD_7.htm", "x");
    // Nothing is expected to happen, so there is no condition to wait for. Five quiet periods are
    // long enough for a watch still running to have rescanned.
    QTest::qWait(5 * int(quietPeriod.count()));
    // Closing the window leaves this null, and it is still null after the new report, so no rescan
    // has filled it again.
    EXPECT_EQ(lista.lastTurns, nullptr);
    EXPECT_THAT(shown, IsEmpty());
}

} // namespace
} // namespace varnok
