// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/drop_down_list.hpp"
#include "app/controls/spin_edit.hpp"
#include "app/history_window/history_window.hpp"
#include "app/memo/result_memo.hpp"
#include "app/window_fixture.hpp"
#include "report/cp1250.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

namespace varnok {
namespace {

using namespace varnok::literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Drives the real main window with clicks and key presses on reports written to a temporary
// folder, and checks what comes out: the texts of the controls, the result file and the message
// boxes gathered in `shown`. A test writes its reports first and then calls `open()`, since the
// window fills its character and turn boxes from the folder as it starts. From there the turn box
// sets the previous turn, and "Mehet" compares the two reports, fills the memo and writes the
// file. Hand-made reports list their items under the heading held in `carried`. The last tests
// check layout, settings, focus order, accessible names and accented texts.
constexpr std::string_view carried = "NÁLAD LÉVŐ TÁRGYAK"_cp;

// Takes the texts in the order of the box, so that comparing the lists checks the order of the
// codes as well as their presence.
QStringList items(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

class Window : public test::WindowTest {};

TEST_F(Window, StartOffersTheCodesAndTheFirstCodesHighestTurn)
{
    writeReports({"ABCD_5.htm", "ABCD_6.htm", "EFGH_2.htm"});
    TLista& lista = open();
    // ABCD has two reports but is listed once.
    EXPECT_EQ(items(*lista.Karszam), (QStringList{"ABCD", "EFGH"}));
    EXPECT_EQ(lista.Karszam->currentText(), "ABCD");
    EXPECT_EQ(lista.fordszam->text(), "6");
    EXPECT_EQ(lista.elozo->text(), "5");
    EXPECT_EQ(lista.eredm->toPlainText(), "");
    EXPECT_EQ(lista.Progress->value(), 0);
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(Window, ChoosingAnotherCodeSetsItsHighestTurn)
{
    writeReports({"ABCD_5.htm", "ABCD_6.htm", "EFGH_2.htm"});
    TLista& lista = open();
    lista.Karszam->setFocus();
    // Down on the closed box moves the choice one on, from ABCD to EFGH, and the turn boxes must
    // follow it.
    QTest::keyClick(lista.Karszam, Qt::Key_Down);
    EXPECT_EQ(lista.Karszam->currentText(), "EFGH");
    EXPECT_EQ(lista.fordszam->text(), "2");
    // There is no EFGH_1.htm: the previous turn is the turn less one, 2 - 1, and not a report
    // looked up in the folder.
    EXPECT_EQ(lista.elozo->text(), "1");
}

// The start shows 0 as the turn before 0, where a 0 typed by the user gives -1, as the cases of
// `TypingInTheTurnBox` show.
TEST_F(Window, HighestTurnZeroLeavesThePreviousTurnBoxAtZero)
{
    writeReports({"ABCD_0.htm"});
    TLista& lista = open();
    EXPECT_EQ(lista.fordszam->text(), "0");
    EXPECT_EQ(lista.elozo->text(), "0");
}

// `typed` is entered key by key into an emptied turn box; `previous` is what the disabled box
// beside it must show after the last key.
struct TypingCase {
    QString typed;
    QString previous;
};

class TypingInTheTurnBox : public test::WindowTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(TypingInTheTurnBox, UpdatesThePreviousTurn)
{
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    lista.fordszam->setFocus();
    // Selecting all and deleting removes the 6 set at the start, so that the case with no text
    // tests an emptied box and the others do not append to the 6.
    QTest::keyClick(lista.fordszam, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(lista.fordszam, Qt::Key_Backspace);
    QTest::keyClicks(lista.fordszam, GetParam().typed);
    EXPECT_EQ(lista.fordszam->text(), GetParam().typed);
    EXPECT_EQ(lista.elozo->text(), GetParam().previous);
}

// Every key updates the previous turn: "12" passes through -1 for the empty box and 0 for "1"
// before it ends at 11. An empty box counts as 0, which gives -1, and a lone "-" shows -1 too
// instead of raising an error box.
INSTANTIATE_TEST_SUITE_P(Texts, TypingInTheTurnBox,
                         testing::Values(TypingCase{"12", "11"}, TypingCase{"", "-1"}, TypingCase{"-", "-1"},
                                         TypingCase{"-5", "-6"}, TypingCase{"0", "-1"}, TypingCase{"999", "998"}));

TEST_F(Window, UpOnAnEmptyTurnBoxGivesOne)
{
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    lista.fordszam->setFocus();
    QTest::keyClick(lista.fordszam, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(lista.fordszam, Qt::Key_Backspace);
    // The step starts from the empty box taken as 0, so it gives 1 and the previous turn 0; the 6
    // deleted before plays no part.
    QTest::keyClick(lista.fordszam, Qt::Key_Up);
    EXPECT_EQ(lista.fordszam->text(), "1");
    EXPECT_EQ(lista.elozo->text(), "0");
}

TEST_F(Window, OpeningTheDropDownResetsTheTurn)
{
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    lista.fordszam->setFocus();
    QTest::keyClick(lista.fordszam, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(lista.fordszam, "3");
    // Makes sure that the typed 3 has reached the previous turn, or the return to 6 and 5 below
    // would prove nothing.
    ASSERT_EQ(lista.elozo->text(), "2");
    // The list is opened and closed with no choice made: opening it is enough to drop the typed
    // turn for the highest one of the code.
    lista.Karszam->showPopup();
    lista.Karszam->hidePopup();
    EXPECT_EQ(lista.fordszam->text(), "6");
    EXPECT_EQ(lista.elozo->text(), "5");
}

TEST_F(Window, MehetShowsTheListingAndWritesTheFile)
{
    // Two swords in turn 5 and one in turn 6 make a change of 1 - 2 = -1, the single line of the
    // listing.
    dir.write("ABCD_5.htm", std::string(carried) + "\r\n2 kard\r\n");
    dir.write("ABCD_6.htm", std::string(carried) + "\r\n1 kard\r\n");
    TLista& lista = open();
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    EXPECT_EQ(lista.eredm->toPlainText(), "    -1 kard\n");
    // The file ends its lines with CR LF, while the memo gives the same listing back with a bare
    // LF.
    EXPECT_EQ(dir.read("ABCD_5-6.txt"), "    -1 kard\r\n");
    EXPECT_EQ(lista.Progress->value(), 100);
    EXPECT_THAT(shown, IsEmpty());
}

// The parameter is the key pressed. Qt tells the Return of the main block from the Enter of the
// keypad, so a handler that knows only one of them fails half of these cases.
class EnterOnMehet : public test::WindowTest, public testing::WithParamInterface<Qt::Key> {};

// The focused button clicks on Return and on keypad Enter, as the platform's does.
TEST_P(EnterOnMehet, RunsTheComparisonWhenTheButtonHasTheFocus)
{
    dir.write("ABCD_5.htm", std::string(carried) + "\r\n2 kard\r\n");
    dir.write("ABCD_6.htm", std::string(carried) + "\r\n1 kard\r\n");
    TLista& lista = open();
    lista.Button1->setFocus();
    // Qt reports the keypad's Enter with the keypad modifier set, so the test sends it that way; a
    // check for "no modifiers" in the window would miss it.
    QTest::keyClick(lista.Button1, GetParam(), GetParam() == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(dir.read("ABCD_5-6.txt"), "    -1 kard\r\n");
    EXPECT_EQ(lista.eredm->toPlainText(), "    -1 kard\n");
}

// Enter in the turn box, or on the character box, runs "Mehet" on what they
// show, as a default button would; the turn box takes no Enter into its text.
TEST_P(EnterOnMehet, RunsTheComparisonFromTheTurnBoxAndTheCharacterBox)
{
    // The swords go 3, 2, 1, so both pairs give the same "-1 kard"; the name of the result file is
    // what tells which pair was compared.
    dir.write("ABCD_4.htm", std::string(carried) + "\r\n3 kard\r\n");
    dir.write("ABCD_5.htm", std::string(carried) + "\r\n2 kard\r\n");
    dir.write("ABCD_6.htm", std::string(carried) + "\r\n1 kard\r\n");
    TLista& lista = open();
    lista.fordszam->setFocus();
    QTest::keyClick(lista.fordszam, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(lista.fordszam, "5");
    QTest::keyClick(lista.fordszam, GetParam(), GetParam() == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(lista.fordszam->text(), "5");
    EXPECT_EQ(dir.read("ABCD_4-5.txt"), "    -1 kard\r\n");
    // Turn 6 is the highest and was set at the start. That its file is missing shows that the run
    // took the typed 5.
    EXPECT_FALSE(dir.exists("ABCD_5-6.txt"));

    // Moves on to the pair not compared yet, so that the file checked next can only come from
    // Enter on the character box.
    lista.fordszam->setValue(6);
    lista.Karszam->setFocus();
    QTest::keyClick(lista.Karszam, GetParam(), GetParam() == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(dir.read("ABCD_5-6.txt"), "    -1 kard\r\n");
    EXPECT_EQ(lista.eredm->toPlainText(), "    -1 kard\n");
    EXPECT_THAT(shown, IsEmpty());
}

// Enter elsewhere (the panel) never clicks "Mehet".
TEST_P(EnterOnMehet, DoesNothingFromThePanel)
{
    // Both turns are there, so a run started by mistake would not stop at the missing turn; no
    // file and no box together mean that none was started.
    writeReports({"ABCD_5.htm", "ABCD_6.htm"});
    TLista& lista = open();
    lista.Panel1->setFocus();
    QTest::keyClick(lista.Panel1, GetParam(), GetParam() == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_FALSE(dir.exists("ABCD_5-6.txt"));
    EXPECT_THAT(shown, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ReturnAndKeypadEnter, EnterOnMehet, testing::Values(Qt::Key_Return, Qt::Key_Enter));

class EnterOnHistory : public test::WindowTest, public testing::WithParamInterface<Qt::Key> {};

// "Történet…" opens on Return and keypad Enter while it has the focus, as
// on Space and a click.
TEST_P(EnterOnHistory, OpensTheHistoryWhenTheButtonHasTheFocus)
{
    writeReports({"ABCD_5.htm", "ABCD_6.htm"});
    TLista& lista = open();
    lista.historyButton->setFocus();
    QTest::keyClick(lista.historyButton, GetParam(), GetParam() == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // The history window is a child of the main window, which is how the test finds it; it is null
    // if the key opened nothing.
    auto* history = lista.findChild<HistoryWindow*>();
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->isVisible());
    history->close();
    // Being focused and pressed must not leave this button as the default one, which could then
    // take an Enter meant for another control.
    EXPECT_FALSE(lista.historyButton->isDefault());
    EXPECT_FALSE(dir.exists("ABCD_5-6.txt")); // "Mehet" did not run
}

INSTANTIATE_TEST_SUITE_P(ReturnAndKeypadEnter, EnterOnHistory, testing::Values(Qt::Key_Return, Qt::Key_Enter));

TEST_F(Window, MissingTurnIsRefusedInThePlainBox)
{
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    // Puts a text in the memo, so that the empty memo checked below is the work of the run and not
    // the state at the start.
    lista.eredm->setPlainText("earlier");
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    EXPECT_THAT(shown, ElementsAre(plain("Két egymást követő fordulóra van szükségem!")));
    // A run refused for its reports stops with the bar at 10; only a finished one brings it to
    // 100.
    EXPECT_EQ(lista.Progress->value(), 10);
    EXPECT_EQ(lista.eredm->toPlainText(), ""); // emptied when the run started
    EXPECT_FALSE(dir.exists("ABCD_5-6.txt"));
}

TEST_F(Window, ErrorsAreShownByThePeriodRule)
{
    // The file exists, so the run gets past the check for two successive turns and fails on
    // reading the first line, index 0, of a report that has none.
    dir.write("ABCD_5.htm", "");
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    // The second line says what is wrong with the report.
    EXPECT_THAT(shown, ElementsAre(error("List index out of bounds (0)\nFájl: ABCD_5.htm – üres, egy sora sincs.")));

    shown.clear();
    lista.fordszam->setFocus();
    QTest::keyClick(lista.fordszam, Qt::Key_A, Qt::ControlModifier);
    // The keys arrive one by one. "-214748364" still gives -214748365, but the last 8 makes the
    // smallest 32-bit integer, and one less no longer fits: the error box comes up and the
    // previous turn keeps its last value.
    QTest::keyClicks(lista.fordszam, "-2147483648");
    EXPECT_THAT(shown, ElementsAre(error("Integer overflow.")));
    EXPECT_EQ(lista.elozo->text(), "-214748365"); // from "-214748364", the last text it could read
    EXPECT_TRUE(lista.isVisible());
}

// A file that is no turn report is refused in the error box naming it,
// before anything is extracted; the memo is left empty and no file is
// written. Every error's second line names the report it came from.
TEST_F(Window, ErrorsNameTheReportAndAFileThatIsNoReportIsRefused)
{
    struct Case {
        std::string previous;
        std::string current;
        const char* box;
        // Where the progress bar stands when the run stops: 10 if a file is refused as no report,
        // 85 if an item line of the current report cannot be read.
        int bar;
    };
    const Case cases[] = {
        {"nem HTML\r\n", std::string(carried) + "\r\n1 kard\r\n", "Ez a fájl nem fordulójelentés.\nFájl: ABCD_5.htm",
         10},
        {std::string(carried) + "\r\n1 kard\r\n", std::string("\x01\xff\x80\r\n\x9a", 6),
         "Ez a fájl nem fordulójelentés.\nFájl: ABCD_6.htm", 10},
        {std::string(carried) + "\r\n1 kard\r\n", std::string(carried) + "\r\n5 b\xF5rv\xE9rt (kopott) 0\r\n",
         "'' is not a valid integer value.\nFájl: ABCD_6.htm, 2. sor", 85},
    };
    // These only let the window start with turn 6 chosen. Each case then overwrites both files,
    // and the run reads them from the disk at the click, so one window serves all cases.
    writeReports({"ABCD_5.htm", "ABCD_6.htm"});
    TLista& lista = open();
    for (const Case& one : cases) {
        dir.write("ABCD_5.htm", one.previous);
        dir.write("ABCD_6.htm", one.current);
        shown.clear();
        lista.eredm->setPlainText("earlier");
        QTest::mouseClick(lista.Button1, Qt::LeftButton);
        EXPECT_THAT(shown, ElementsAre(error(one.box)));
        EXPECT_EQ(lista.Progress->value(), one.bar);
        EXPECT_EQ(lista.eredm->toPlainText(), "");
        // No case may write the file; one that did would also fail the cases after it, as nothing
        // here deletes it.
        EXPECT_FALSE(dir.exists("ABCD_5-6.txt"));
    }
}

TEST_F(Window, NoReportsSaysSoAndTheProgramEnds)
{
    open();
    EXPECT_THAT(shown, ElementsAre(plain("A fordulóknak a program könyvtárában kell lenniük!")));
    // A safety net, not the expected way out; it goes with the test, so that
    // it never ends a later test's event loop.
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    // If the program does not end by itself, the loop is left with 1 after five seconds, so the
    // test fails on the exit code and does not hang.
    QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safetyNet.start(5000);
    // Qt ignores a call to exit made before the loop runs, so the window's own request has to come
    // from within the loop; 0 is the code of that way out.
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

// A folder whose only report-like name is stray holds no report: the start
// says so and the program ends, and the stray name is told as well (the old
// scan ended at it with a box that named no file, and left an empty window).
TEST_F(Window, AFolderOfStrayNamesOnlyHoldsNoReport)
{
    writeReports({"AAAA_1a.htm"});
    open();
    QTimer safetyNet; // as in NoReportsSaysSoAndTheProgramEnds
    safetyNet.setSingleShot(true);
    QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safetyNet.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // Checked after the loop has run, as the box for a stray name is queued and comes up only when
    // events are handled. The box about the missing reports comes first.
    EXPECT_THAT(shown, ElementsAre(plain("A fordulóknak a program könyvtárában kell lenniük!"),
                                   error("'1a' is not a valid integer value.\nFájl: AAAA_1a.htm – nevezze át, vagy "
                                         "tegye másik mappába: addig kimarad")));
}

TEST_F(Window, ClosingFreesTheLists)
{
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    // Without this, lists that were never made would pass the checks after closing.
    ASSERT_NE(lista.resultLines, nullptr);
    lista.close();
    // Reading the members here relies on the window object outliving `close()`: closing frees the
    // lists, not the window.
    EXPECT_EQ(lista.lastTurns, nullptr);
    EXPECT_EQ(lista.resultLines, nullptr);
}

// `name` is the object name by which the test finds the control, `geometry` its place within its
// parent. As the panel starts at 0, 0, the numbers are the same measured from the window.
struct Placement {
    const char* name;
    QRect geometry;
};

TEST_F(Window, ControlsStandWhereTheLayoutPutsThem)
{
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    EXPECT_EQ(lista.size(), QSize(507, 177));
    EXPECT_EQ(lista.minimumSize(), QSize(507, 177));
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Varnok – ") + QString::fromStdString(dir.path().string()));
    // The memo and the progress bar end at the same right edge, 176 + 321 = 8 + 489 = 497, which
    // leaves 10 of the window's 507 pixels.
    for (const Placement& control : {Placement{"Panel1", {0, 0, 507, 177}}, Placement{"Karszam", {64, 16, 97, 21}},
                                     Placement{"fordszam", {64, 48, 49, 22}}, Placement{"Button1", {8, 88, 153, 25}},
                                     Placement{"elozo", {128, 48, 33, 21}}, Placement{"eredm", {176, 16, 321, 129}},
                                     Placement{"Progress", {8, 152, 489, 16}}}) {
        const auto* widget = lista.findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->geometry(), control.geometry) << control.name;
    }
    for (const Placement& label : {Placement{"Label1", {8, 20, 43, 13}}, Placement{"Label2", {8, 52, 44, 13}},
                                   Placement{"Label3", {119, 52, 3, 13}}}) {
        const auto* widget = lista.findChild<QLabel*>(label.name);
        ASSERT_NE(widget, nullptr) << label.name;
        // Only the corner is compared, since the size of a label depends on how its text is drawn;
        // the widths and heights given above are not checked.
        EXPECT_EQ(widget->pos(), label.geometry.topLeft()) << label.name;
    }
}

TEST_F(Window, ControlsHaveTheirSettings)
{
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    EXPECT_FALSE(lista.elozo->isEnabled());
    EXPECT_FALSE(lista.Button1->isDefault());
    // In a dialog, a button with autoDefault becomes the default as it gets the focus, so both
    // settings have to be off.
    EXPECT_FALSE(lista.Button1->autoDefault());
    EXPECT_EQ(lista.Button1->text(), "Mehet");
    EXPECT_EQ(lista.Progress->minimum(), 0);
    EXPECT_EQ(lista.Progress->maximum(), 100);
    EXPECT_FALSE(lista.Progress->isTextVisible());
    EXPECT_EQ(lista.eredm->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(lista.eredm->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // `QFontInfo` describes the font actually found on the machine, where `QFont` only repeats
    // what was asked for.
    EXPECT_TRUE(QFontInfo(lista.eredm->font()).fixedPitch());
    EXPECT_EQ(lista.eredm->font().pixelSize(), 11);
    EXPECT_EQ(lista.font().pixelSize(), 11);
    EXPECT_FALSE(lista.Karszam->isEditable());
}

TEST_F(Window, TabGoesThroughTheControlsThatTakeFocus)
{
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    lista.activateWindow();
    // Without an active window `QApplication::focusWidget()` is null, and the loop below would
    // have nothing to send its keys to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    lista.Karszam->setFocus();
    std::vector<QWidget*> order;
    // Six presses go through the five other controls and back to the character box, which closes
    // the circle. It also shows that the memo passes Tab on and does not keep it as text.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget());
    }
    // The disabled previous-turn box and the progress bar take no focus.
    EXPECT_THAT(order, ElementsAre(lista.fordszam, lista.Button1, lista.historyButton, lista.partyButton, lista.eredm,
                                   lista.Karszam));
}

TEST_F(Window, ControlsCarryHungarianAccessibleNamesAndLabelsTheirBuddies)
{
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    EXPECT_EQ(lista.Karszam->accessibleName(), "Karakter");
    EXPECT_EQ(lista.fordszam->accessibleName(), "Forduló");
    EXPECT_EQ(lista.elozo->accessibleName(), "Előző forduló");
    EXPECT_EQ(lista.eredm->accessibleName(), "Eredmény");
    EXPECT_EQ(lista.Progress->accessibleName(), "Haladás");
    // The buddy ties a label to the control it describes, so that the label's text belongs to that
    // control for shortcuts and assistive tools.
    EXPECT_EQ(lista.Label1->buddy(), lista.Karszam);
    EXPECT_EQ(lista.Label2->buddy(), lista.fordszam);
}

TEST_F(Window, AccentedTextsReadRight)
{
    dir.write("\xC5\x90RZ\xC3\x96_1.htm", std::string(carried) + "\r\n1 \xF5rl\xE1ng\r\n"); // ŐRZÖ_1.htm
    // The name of the file is in UTF-8 and its text in the code page of the reports, so both
    // conversions are tested. This second report lists nothing, so the one item of turn 1 counts
    // as lost: 0 - 1 = -1.
    dir.write("\xC5\x90RZ\xC3\x96_2.htm", std::string(carried) + "\r\n");
    TLista& lista = open();
    EXPECT_EQ(lista.Karszam->currentText(), "ŐRZÖ");
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    EXPECT_EQ(lista.eredm->toPlainText(), "    -1 őrláng\n");
    EXPECT_TRUE(dir.exists("ŐRZÖ_1-2.txt"));
}

} // namespace
} // namespace varnok
