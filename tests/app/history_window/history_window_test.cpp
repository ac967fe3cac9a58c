// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/save_dialogs.hpp"
#include "app/desktop/folder_names.hpp"
#include "app/desktop/settled_reports.hpp"
#include "app/history_window/history_chart.hpp"
#include "app/history_window/history_difference.hpp"
#include "app/history_window/history_fixture.hpp"
#include "app/history_window/history_loader.hpp"
#include "app/history_window/history_model.hpp"
#include "app/history_window/history_window.hpp"
#include "app/report_writing.hpp"
#include "support/turn_report_text.hpp"

#include "app/memo/result_memo.hpp"
#include "report/cp1250.hpp"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QValueAxis>

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace varnok {
namespace {

using testing::ElementsAre;

using test::HistoryWindowTest;
using test::waitMilliseconds;
using test::waitUntil;

// Runs the history window over report files in the test's folder and checks its table, filter,
// copies, saved files, chart and comparison of two turns. Tests that need a finished table put the
// files there first and call the fixture's openHistory, which returns once the loader has stopped.
// The LargeReports tests start the reading without that wait, so that they can act while it is
// under way. A hook answers the save dialogs, and message boxes are collected in shown. Rows are
// numbered as the view shows them, so a filter or a sort changes which row a number means.
TEST_F(HistoryWindowTest, ShowsEveryTurnOfTheChosenCharacter)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    EXPECT_EQ(window.windowTitle(), "Történet – TARK – " + folderTitle(dir.path()));
    EXPECT_THAT(headings(), ElementsAre("Tárgy", "11", "12", "13"));
    // The money comes first and the items follow by name. Column 0 holds the names, so turn 11 is
    // column 1.
    EXPECT_THAT(names(), ElementsAre("arany (50)", "bőrvért (kopott)", "fáklya", "gyógyital", "hosszú kard",
                                     "kerek pajzs", "kötél", "kulacs 3 víz", "nyílvessző"));
    const int arrows = rowNamed("nyílvessző");
    EXPECT_EQ(cell(arrows, 1), "30");
    EXPECT_EQ(cell(arrows, 2), "30");
    // Only a changed count has a sign: 30, 30 and 24 put one in the last column alone.
    EXPECT_EQ(cell(arrows, 3), "▼ 24");
    EXPECT_EQ(cell(rowNamed("kerek pajzs"), 2), ""); // absent
    EXPECT_TRUE(window.progress->isHidden());
    EXPECT_TRUE(window.cancelButton->isHidden());
    // The table has nine rows, but the money is not counted as an item.
    EXPECT_EQ(window.statusLabel->text(), "3 jelentés, 8 tárgy");
}

// The window opens whole on its screen: 900 x 720 where the screen holds
// it, shrunk onto a smaller one (the offscreen platform's is 800 pixels
// wide). The frame is the window manager's to keep on the screen.
TEST_F(HistoryWindowTest, OpensWholeOnTheScreen)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    // Place and size are compared only after the window is exposed, as they may still change until
    // then.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect free = window.screen()->availableGeometry();
    const QRect place(window.pos(), window.size());
    EXPECT_TRUE(free.contains(place)) << "free " << free.width() << "x" << free.height() << ", window at " << place.x()
                                      << "," << place.y() << " " << place.width() << "x" << place.height();
    // The full size is asked for only where the screen has 100 pixels to spare each way, that is
    // from 1000 x 820. On a smaller one the check above is enough.
    if (free.width() >= 900 + 100 && free.height() >= 720 + 100)
        EXPECT_EQ(window.size(), QSize(900, 720));
}

TEST_F(HistoryWindowTest, MarksAChangedCountBySignColourAndTooltip)
{
    copyExamples();
    openHistory();
    struct Mark {
        const char* name;
        int column;
        const char* text;
        const char* tooltip;
    };
    // The cases cover a fall (160 to 150), an item that is new (none to 3), a further fall, an
    // item that has gone, which shows its sign without a number, and one new in the last turn.
    for (const Mark& mark : {
             Mark{"arany (50)", 2, "▼ 150", "Változás a 11. fordulóhoz képest: -10"},
             Mark{"gyógyital", 2, "▲ 3", "Új tárgy. Változás a 11. fordulóhoz képest: +3"},
             Mark{"gyógyital", 3, "▼ 2", "Változás a 12. fordulóhoz képest: -1"},
             Mark{"kötél", 3, "▼", "Eltűnt. Változás a 12. fordulóhoz képest: -1"},
             Mark{"kerek pajzs", 3, "▲ 1", "Új tárgy. Változás a 12. fordulóhoz képest: +1"},
         }) {
        const int row = rowNamed(QString::fromUtf8(mark.name));
        EXPECT_EQ(cell(row, mark.column), QString::fromUtf8(mark.text)) << mark.name;
        EXPECT_EQ(cell(row, mark.column, Qt::ToolTipRole), QString::fromUtf8(mark.tooltip)) << mark.name;
        const auto colour = cell(row, mark.column, Qt::BackgroundRole).value<QBrush>().color();
        // Only the balance of green and red is compared, so a shade may change as long as a rise
        // stays greener than red and a fall does not.
        EXPECT_EQ(colour.green() > colour.red(), QString::fromUtf8(mark.text).startsWith("▲")) << mark.name;
    }
    // The torch counts 1 in each turn. An unchanged cell gives an invalid QVariant for both roles,
    // so the view draws it with no mark and no tooltip.
    const int torch = rowNamed("fáklya");
    for (int column = 1; column <= 3; ++column) {
        EXPECT_EQ(cell(torch, column), "1");
        EXPECT_FALSE(cell(torch, column, Qt::ToolTipRole).isValid());
        EXPECT_FALSE(cell(torch, column, Qt::BackgroundRole).isValid());
    }
    EXPECT_FALSE(cell(rowNamed("arany (50)"), 1, Qt::ToolTipRole).isValid()); // nothing before the first report
}

TEST_F(HistoryWindowTest, ShowsGapsAndFailedReportsAsSuch)
{
    // Turn 2 has no file and turn 4 cannot be read, yet both keep a column, so the turns stay
    // evenly numbered from 1 to 5.
    dir.write("ABCD_1.htm", test::turnReportText("5", {"1 kard"}));
    dir.write("ABCD_3.htm", test::turnReportText("6", {"2 kard"}));
    dir.write("ABCD_4.htm", test::turnReportText("6", {"1x kard"}));
    dir.write("ABCD_5.htm", test::turnReportText("6", {"3 kard"}));
    openHistory();
    EXPECT_THAT(headings(), ElementsAre("Tárgy", "1", "2 hiányzik", "3", "4 hibás", "5"));
    EXPECT_EQ(view().headerData(2, Qt::Horizontal, Qt::ToolTipRole), "Hiányzik a 2. forduló jelentése.");
    EXPECT_EQ(view().headerData(4, Qt::Horizontal, Qt::ToolTipRole), "ABCD_4.htm: '1x' is not a valid integer value");
    // Row 0 is the money, so row 1 is kard.
    EXPECT_EQ(cell(1, 2), "");
    // Missing and failed turns have different hatchings, which tells them apart without relying on
    // colour.
    EXPECT_EQ(cell(1, 2, Qt::BackgroundRole).value<QBrush>().style(), Qt::BDiagPattern);
    EXPECT_EQ(cell(1, 4, Qt::BackgroundRole).value<QBrush>().style(), Qt::DiagCrossPattern);
    EXPECT_EQ(cell(1, 4, Qt::ToolTipRole), "ABCD_4.htm: '1x' is not a valid integer value");
    EXPECT_EQ(cell(1, 3), "▲ 2");
    EXPECT_EQ(cell(1, 5), "▲ 3"); // compared with turn 3, the report read before
    // 3 against the 2 of turn 3 gives +1; the failed turn 4 between them is passed over.
    EXPECT_EQ(cell(1, 5, Qt::ToolTipRole), "Változás a 3. fordulóhoz képest: +1");
}

TEST_F(HistoryWindowTest, FiltersByNameIgnoringCaseAndAccents)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    QTest::keyClicks(window.filterEdit, "GYOGY");
    EXPECT_THAT(names(), ElementsAre("gyógyital"));
    window.filterEdit->clear();
    QTest::keyClicks(window.filterEdit, "vessz");
    EXPECT_THAT(names(), ElementsAre("nyílvessző"));
    // Ö matches ö by case alone, while E matches é with its accent dropped.
    window.filterEdit->setText("KÖTEL");
    EXPECT_THAT(names(), ElementsAre("kötél"));
    // "a" finds á too. Three names have neither: "bőrvért (kopott)", "kötél" and "nyílvessző". The
    // money row is filtered by its name like the others.
    window.filterEdit->setText("a");
    EXPECT_THAT(names(),
                ElementsAre("arany (50)", "fáklya", "gyógyital", "hosszú kard", "kerek pajzs", "kulacs 3 víz"));
    window.filterEdit->setText("orlang"); // ö is a letter of its own in Hungarian, not an accented o
    EXPECT_THAT(names(), testing::IsEmpty());
    window.filterEdit->clear();
    EXPECT_EQ(names().size(), 9);
}

TEST_F(HistoryWindowTest, SortsByAnyColumnWithTheMoneyFirst)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    QHeaderView& header = *window.tableView->horizontalHeader();
    // The click goes to the middle of turn 13's heading, on the header's viewport, as that is the
    // widget which receives the mouse.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(3) + header.sectionSize(3) / 2, header.height() / 2));
    ASSERT_EQ(header.sortIndicatorSection(), 3);
    const QStringList ascending = names();
    // By turn 13 the rope is gone and sorts as the lowest, five items have 1, then come 2 and 24.
    // Equal counts stay in the order of their names, and the money stays on top although its 135
    // is the largest.
    EXPECT_THAT(ascending, ElementsAre("arany (50)", "kötél", "bőrvért (kopott)", "fáklya", "hosszú kard",
                                       "kerek pajzs", "kulacs 3 víz", "gyógyital", "nyílvessző"));
    window.tableView->sortByColumn(3, Qt::DescendingOrder);
    // Falling order turns the items round but leaves the money first. The counts sort as numbers,
    // whatever sign their cells show.
    EXPECT_EQ(names().mid(0, 3), QStringList({"arany (50)", "nyílvessző", "gyógyital"}));
    EXPECT_EQ(names().last(), "kötél");
    window.tableView->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(names().mid(0, 3), QStringList({"arany (50)", "nyílvessző", "kulacs 3 víz"}));
}

TEST_F(HistoryWindowTest, CopiesTheSelectionWithItsNamesAndHeadings)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    QItemSelectionModel& selection = *window.tableView->selectionModel();
    // The selection is a block of two rows by three columns and one cell apart from it. The copy
    // takes each row and column touched and leaves the cells not selected empty, so the money has
    // no 135 under turn 13. Row 2 is untouched and does not appear.
    selection.select(QItemSelection(view().index(0, 0), view().index(1, 2)), QItemSelectionModel::ClearAndSelect);
    selection.select(view().index(3, 3), QItemSelectionModel::Select);
    window.tableView->setFocus();
    // The shortcut reaches the table only while it has the focus.
    QTest::keySequence(window.tableView, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "Tárgy\t11\t12\t13\n"
                                                 "arany (50)\t160\t150\t\n"
                                                 "bőrvért (kopott)\t1\t1\t\n"
                                                 "gyógyital\t\t\t2\n");

    // Counts alone still bring their names; "Másolás" copies the same.
    QApplication::clipboard()->clear();
    // The rope has gone by turn 13, so its last field is empty, without the sign the table shows
    // there.
    selection.select(QItemSelection(view().index(rowNamed("kötél"), 2), view().index(rowNamed("kötél"), 3)),
                     QItemSelectionModel::ClearAndSelect);
    QTest::mouseClick(window.copyButton, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "Tárgy\t12\t13\nkötél\t1\t\n");

    // The lines follow the view's order after a sort.
    window.tableView->sortByColumn(3, Qt::DescendingOrder);
    // After the sort, rows 1 and 2 are the arrows and the potion. The potion was absent in turn
    // 11, which leaves its field empty.
    selection.select(QItemSelection(view().index(1, 1), view().index(2, 1)), QItemSelectionModel::ClearAndSelect);
    QTest::keySequence(window.tableView, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "Tárgy\t11\nnyílvessző\t30\ngyógyital\t\n");
}

TEST_F(HistoryWindowTest, SavesTheTableAsCsvWhereTheDialogSays)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    QString askedCaption;
    QString suggested;
    QStringList offered;
    const QString target = QString::fromStdString((dir / "mentett.csv").string());
    // The hook stands in for the dialog: it notes what would be offered and returns a path with
    // the index of the chosen filter. It refers to locals of this test, so it must not outlive it;
    // the fixture's TearDown clears it.
    SaveDialogs::setTestHook([&](const QString& caption, const QString& path, const QStringList& filters) {
        askedCaption = caption;
        suggested = path;
        offered = filters;
        return SaveDialogs::Choice{target, 0};
    });
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    EXPECT_EQ(askedCaption, "Történet mentése");
    EXPECT_TRUE(suggested.endsWith("/TARK_tortenet.csv")) << suggested.toStdString();
    ASSERT_EQ(offered.size(), 2);
    // The second filter, index 1, is the one for Hungarian spreadsheets.
    EXPECT_TRUE(offered[1].contains("magyar")) << offered[1].toStdString();
    // The whole file is compared, so separators, line ends and the order of rows all count.
    EXPECT_EQ(dir.read("mentett.csv"), test::readFile(std::filesystem::path(VARNOK_HISTORY_EXPECTED_DIR) / "TARK.csv"));

    SaveDialogs::setTestHook([](const QString&, const QString&, const QStringList&) {
        return SaveDialogs::Choice{}; // cancelled
    });
    // The file saved before has to go, or its presence would hide whether the cancelled dialog
    // wrote anything.
    std::filesystem::remove(dir / "mentett.csv");
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    EXPECT_FALSE(dir.exists("mentett.csv"));
    EXPECT_THAT(shown, testing::IsEmpty()); // no message box
}

TEST_F(HistoryWindowTest, SavesForAHungarianSpreadsheetAndAddsTheExtension)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    const std::string plain = test::readFile(std::filesystem::path(VARNOK_HISTORY_EXPECTED_DIR) / "TARK.csv");
    std::string spreadsheet = plain;
    std::replace(spreadsheet.begin(), spreadsheet.end(), ',', ';'); // no name of TARK holds a comma
    // The UTF-8 byte order mark stands before the first heading.
    spreadsheet = "\xEF\xBB\xBF" + spreadsheet;
    struct Case {
        const char* typed;
        int filter;
        const char* saved;
        // A reference is enough, as plain and spreadsheet both outlive the loop.
        const std::string& bytes;
    };
    // A name without an extension gets .csv with either filter, while "lista.txt" keeps its own.
    // The contents follow the filter and not the name: index 1 gives semicolons and the byte order
    // mark, index 0 the plain form.
    for (const Case& one : {Case{"tabla", 1, "tabla.csv", spreadsheet}, Case{"sima", 0, "sima.csv", plain},
                            Case{"lista.txt", 0, "lista.txt", plain}}) {
        const QString typed = QString::fromStdString((dir / one.typed).string());
        SaveDialogs::setTestHook([&](const QString&, const QString&, const QStringList&) {
            return SaveDialogs::Choice{typed, one.filter};
        });
        QTest::mouseClick(window.saveButton, Qt::LeftButton);
        ASSERT_TRUE(dir.exists(one.saved)) << one.typed;
        EXPECT_EQ(dir.read(one.saved), one.bytes) << one.typed;
    }
    // The extension is part of the only name written; nothing is left under the bare one.
    EXPECT_FALSE(dir.exists("tabla"));
    EXPECT_THAT(shown, testing::IsEmpty());
}

// A filtered table saves the rows it shows, and the dialog says so with a
// check box; cleared, it saves the whole table. Unfiltered, no box is offered.
TEST_F(HistoryWindowTest, SavesTheRowsTheFilterShowsUnlessAskedForAll)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    const std::string whole = test::readFile(std::filesystem::path(VARNOK_HISTORY_EXPECTED_DIR) / "TARK.csv");
    const QString target = QString::fromStdString((dir / "mentett.csv").string());
    SaveDialogs::Option offered;
    bool keepChecked = true;
    // This form of the hook also receives the check box. The box is returned ticked only if it was
    // offered ticked and the test wants it kept.
    SaveDialogs::setTestHook(
        [&](const QString&, const QString&, const QStringList&, const SaveDialogs::Option& option) {
            offered = option;
            return SaveDialogs::Choice{target, 0, keepChecked && option.checked};
        });

    // The blanks around the filter are dropped, but its capitals stay in the text of the check
    // box.
    window.filterEdit->setText("  VESSZ");
    window.tableView->sortByColumn(3, Qt::DescendingOrder);
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    // "1 / 9" counts rows with the money among them, unlike the count line, which speaks of 8
    // items.
    EXPECT_EQ(offered.text, "Csak a szűrt sorok mentése (1 / 9 sor, szűrés: „VESSZ”); pipa nélkül az egész táblázat");
    EXPECT_TRUE(offered.checked);
    // The filter hides the money, so it is not saved either. The counts are written without their
    // signs.
    EXPECT_EQ(dir.read("mentett.csv"), "Tárgy,11,12,13\r\nnyílvessző,30,30,24\r\n");

    window.filterEdit->setText("a"); // several rows: in the history's own order, as the whole table saves
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    EXPECT_EQ(dir.read("mentett.csv"), "Tárgy,11,12,13\r\n"
                                       "arany (50),160,150,135\r\n"
                                       "fáklya,1,1,1\r\n"
                                       "gyógyital,,3,2\r\n"
                                       "hosszú kard,1,1,1\r\n"
                                       "kerek pajzs,,,1\r\n"
                                       "kulacs 3 víz,,1,1\r\n");

    keepChecked = false;
    // The filter "a" still stands, but with the box cleared the file holds the whole table.
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    EXPECT_EQ(dir.read("mentett.csv"), whole);

    keepChecked = true;
    window.filterEdit->clear();
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    // An empty text means that no check box is offered, and the tick the hook returns then leaves
    // nothing out.
    EXPECT_TRUE(offered.text.isEmpty());
    EXPECT_EQ(dir.read("mentett.csv"), whole);
}

// "Másolás" of a filtered table copies the rows shown, even of a selection
// made before the filter, and the count line says so.
TEST_F(HistoryWindowTest, CopiesTheRowsTheFilterShowsAndSaysSo)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    // Selecting everything before and after a first filter leaves rows selected which the next
    // filter hides. Only those still in view may reach the clipboard, here "hosszú kard".
    window.tableView->selectAll();
    window.filterEdit->setText("k");
    window.tableView->selectAll();
    window.filterEdit->setText("kard");
    QTest::mouseClick(window.copyButton, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "Tárgy\t11\t12\t13\nhosszú kard\t1\t1\t1\n");
    // The note about the filter joins the count line when the copy is made.
    EXPECT_EQ(window.statusLabel->text(), "3 jelentés, 8 tárgyból 1 – a másolat csak a szűrt sorokat tartalmazza "
                                          "(az összeshez törölje a szűrést)");
    window.filterEdit->clear();
    window.tableView->selectAll();
    QTest::mouseClick(window.copyButton, Qt::LeftButton);
    // Ten lines are the headings and all nine rows.
    EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 10);
    // A copy of the unfiltered table is complete, so the note is gone again.
    EXPECT_EQ(window.statusLabel->text(), "3 jelentés, 8 tárgy");
}

// A history opened with no character chosen (a folder without reports) says
// what to do, in its title and in its count line, instead of an empty code.
TEST_F(HistoryWindowTest, WithoutACharacterSaysWhatToDo)
{
    // No report is written, so there is no character to choose; the window opens all the same.
    HistoryWindow& window = openHistory();
    EXPECT_EQ(window.windowTitle(), "Történet – nincs kiválasztott karakter – " + folderTitle(dir.path()));
    EXPECT_EQ(window.statusLabel->text(), "Nincs kiválasztott karakter: válasszon egyet a főablakban, vagy mentse "
                                          "a jelentéseit a mappába (pl. ABCD_7.htm).");
    // With no table there is nothing to save.
    EXPECT_FALSE(window.saveButton->isEnabled());
}

TEST_F(HistoryWindowTest, SaysInHungarianWhenTheCsvCannotBeSaved)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    // The folder is only named, not made. Saving has to fail and say why, and must not create the
    // folder on its way.
    const QString folder = QString::fromStdString((dir / "nincs").string());
    const QString target = folder + "/mentett.csv";
    SaveDialogs::setTestHook([&](const QString&, const QString&, const QStringList&) {
        return SaveDialogs::Choice{target, 0};
    });
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    EXPECT_THAT(shown,
                ElementsAre(std::pair(MessageBoxes::Kind::error,
                                      "A fájl nem menthető: " + target + " – A mappa nem létezik: " + folder + ".")));
    EXPECT_FALSE(std::filesystem::exists(dir / "nincs"));

    // A folder standing where the file would go.
    shown.clear();
    // Here the folder exists but the name is taken by another folder, so the reason given is a
    // different one.
    std::filesystem::create_directory(dir / "mappa.csv");
    const QString taken = QString::fromStdString((dir / "mappa.csv").string());
    SaveDialogs::setTestHook([&](const QString&, const QString&, const QStringList&) {
        return SaveDialogs::Choice{taken, 0};
    });
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    EXPECT_THAT(shown, ElementsAre(std::pair(MessageBoxes::Kind::error,
                                             "A fájl nem menthető: " + taken + " – Ezen a néven mappa áll.")));
}

TEST_F(HistoryWindowTest, ChartsTheMoneyAndTheChosenRowEachOnItsOwnScale)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    using Pieces = QList<QList<QPointF>>;
    // Each inner list is one unbroken line of points, with the turn as x and the count as y. Three
    // turns read one after another make a single piece.
    EXPECT_EQ(window.chart->pieces(HistoryChart::money), Pieces({{{11, 160}, {12, 150}, {13, 135}}}));
    // Before a row is chosen there is neither a second line nor a scale for it.
    EXPECT_TRUE(window.chart->pieces(HistoryChart::chosen).isEmpty());
    EXPECT_EQ(window.chart->scaleOf(HistoryChart::money)->alignment(), Qt::AlignLeft);
    EXPECT_EQ(window.chart->scaleOf(HistoryChart::chosen), nullptr);

    window.tableView->setCurrentIndex(view().index(rowNamed("kötél"), 0));
    // The rope is gone in turn 13, whose report was read, so the line goes down to 0 instead of
    // ending at turn 12.
    EXPECT_EQ(window.chart->pieces(HistoryChart::chosen), Pieces({{{11, 2}, {12, 1}, {13, 0}}}));
    const QValueAxis* own = window.chart->scaleOf(HistoryChart::chosen);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->alignment(), Qt::AlignRight);
    EXPECT_LE(own->max(), 10); // its own scale, not the money's 160
    // The scale has to reach the highest point, 160.
    EXPECT_GE(window.chart->scaleOf(HistoryChart::money)->max(), 160);
    EXPECT_THAT(window.chart->legendEntries(), ElementsAre("Pénz (arany) – bal tengely", "kötél – jobb tengely"));
}

TEST_F(HistoryWindowTest, TheChartBreaksAtMissingFailedAndEmptyReports)
{
    using namespace varnok::literals;
    // Turn 3 has no file, turn 5 cannot be read, and turn 7 is read but holds no money.
    dir.write("ABCD_1.htm", test::turnReportText("5", {"1 kard"}));
    dir.write("ABCD_2.htm", test::turnReportText("7", {"2 kard"}));
    dir.write("ABCD_4.htm", test::turnReportText("6", {"3 kard"}));
    dir.write("ABCD_5.htm", test::turnReportText("6", {"1x kard"}));
    dir.write("ABCD_6.htm", test::turnReportText("8", {"4 pajzs"}));
    // A report that holds its headings but nothing under them, not even the money.
    dir.write("ABCD_7.htm", std::string("<P><B>NÁLAD LÉVŐ TÁRGYAK</B><BR>\r\n<B>Összsúly:</B> 1 kg</P>\r\n"_cp));
    dir.write("ABCD_8.htm", test::turnReportText("9", {"5 kard"}));
    HistoryWindow& window = openHistory();
    using Pieces = QList<QList<QPointF>>;
    // The line breaks at turns 3, 5 and 7, which leaves 1 to 2, 4, 6 and 8. A turn alone between
    // two breaks stays as a piece of one point.
    EXPECT_EQ(window.chart->pieces(HistoryChart::money), Pieces({{{1, 5}, {2, 7}}, {{4, 6}}, {{6, 8}}, {{8, 9}}}));
    // Only a missing file is marked as a gap and only an unreadable one as failed. Turn 7 breaks
    // the line but is in neither list.
    EXPECT_EQ(window.chart->markedTurns(ColumnKind::gap), QList<qreal>({3}));
    EXPECT_EQ(window.chart->markedTurns(ColumnKind::failed), QList<qreal>({5}));

    window.tableView->setCurrentIndex(view().index(rowNamed("kard"), 0));
    // Absent from turn 6's report, which was read: 0 there.
    EXPECT_EQ(window.chart->pieces(HistoryChart::chosen), Pieces({{{1, 1}, {2, 2}}, {{4, 3}}, {{6, 0}}, {{8, 5}}}));
    // The two kinds of marks have entries of their own beside the lines. The order of the four is
    // left open.
    EXPECT_THAT(window.chart->legendEntries(),
                testing::UnorderedElementsAre("Pénz (arany) – bal tengely", "kard – jobb tengely", "hiányzó jelentés",
                                              "hibás jelentés"));
}

TEST_F(HistoryWindowTest, TheCountLineFollowsTheFilter)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    struct Case {
        const char* typed;
        const char* counts;
    };
    // The count covers items alone: "a" shows six rows, one of them the money, and counts 5, while
    // "arany" shows the money and counts 0. Blanks alone filter nothing, so the short form of the
    // line comes back.
    for (const Case& one : {Case{"GYOGY", "3 jelentés, 8 tárgyból 1"}, Case{"a", "3 jelentés, 8 tárgyból 5"},
                            Case{"arany", "3 jelentés, 8 tárgyból 0"}, Case{"orlang", "3 jelentés, 8 tárgyból 0"},
                            Case{"  ", "3 jelentés, 8 tárgy"}, Case{"", "3 jelentés, 8 tárgy"}}) {
        window.filterEdit->setText(QString::fromUtf8(one.typed));
        EXPECT_EQ(window.statusLabel->text(), QString::fromUtf8(one.counts)) << one.typed;
    }
}

TEST_F(HistoryWindowTest, ShowsWhatChangedBetweenTheEndsOfTwoChosenTurns)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    HistoryDifference& difference = *window.difference;
    // Chosen in the lists.
    difference.fromTurn->setCurrentIndex(difference.fromTurn->findText("12. forduló vége"));
    difference.toTurn->setCurrentIndex(difference.toTurn->findText("13. forduló vége"));
    // Each number is the later turn less the earlier one: 135 - 150 = -15 for the money and 24 -
    // 30 = -6 for the arrows. The numbers are set to the right in six places, and an unchanged
    // item such as the torch is left out.
    EXPECT_EQ(difference.listing->toPlainText(), "   -15 arany (50)\n    -1 gyógyital\n     1 kerek pajzs\n"
                                                 "    -1 kötél\n    -6 nyílvessző\n");
    EXPECT_TRUE(QFontInfo(difference.listing->font()).fixedPitch()); // the numbers stand in a column
    EXPECT_TRUE(difference.comparedLabel->text().contains("12. forduló végi készlet"))
        << difference.comparedLabel->text().toStdString();
    EXPECT_TRUE(difference.comparedLabel->text().contains("Mehet"));

    // Two turn columns selected in the table: turn 11 against turn 13.
    window.tabs->setCurrentWidget(window.chart);
    QItemSelectionModel& selection = *window.tableView->selectionModel();
    // The cells lie in different rows, and turn 13 is selected before turn 11. Only their columns
    // count, and the earlier turn still becomes the start.
    selection.select(view().index(2, 3), QItemSelectionModel::ClearAndSelect);
    selection.select(view().index(4, 1), QItemSelectionModel::Select);
    EXPECT_EQ(window.tabs->currentWidget(), &difference);
    EXPECT_EQ(difference.fromTurn->currentText(), "11. forduló vége");
    EXPECT_EQ(difference.toTurn->currentText(), "13. forduló vége");
    // Across both turns the changes add up: -10 and -15 give the money's -25, and the potion's +3
    // and -1 give 2.
    const QString listing = "   -25 arany (50)\n     2 gyógyital\n     1 kerek pajzs\n    -2 kötél\n"
                            "     1 kulacs 3 víz\n    -6 nyílvessző\n";
    EXPECT_EQ(difference.listing->toPlainText(), listing);

    QApplication::clipboard()->clear();
    QTest::mouseClick(difference.copyButton, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), listing);

    QString suggested;
    // The chosen name has no extension, so the file is looked for with .txt added.
    SaveDialogs::setTestHook([&](const QString&, const QString& path, const QStringList&) {
        suggested = path;
        return SaveDialogs::Choice{QString::fromStdString((dir / "valtozas").string()), 0};
    });
    QTest::mouseClick(difference.saveButton, Qt::LeftButton);
    EXPECT_TRUE(suggested.endsWith("/TARK_11-13_forduloveg.txt")) << suggested.toStdString();
    using namespace varnok::literals;
    // The file has carriage returns and the bytes of the reports' code page, where the clipboard
    // has plain line feeds.
    EXPECT_EQ(dir.read("valtozas.txt"), std::string("   -25 arany (50)\r\n     2 gyógyital\r\n     1 kerek pajzs\r\n"
                                                    "    -2 kötél\r\n     1 kulacs 3 víz\r\n    -6 nyílvessző\r\n"_cp));
}

TEST_F(HistoryWindowTest, ShowsAReportSavedChangedOrRemovedWhileOpen)
{
    dir.write("ABCD_1.htm", test::turnReportText("5", {"1 kard"}));
    dir.write("ABCD_2.htm", test::turnReportText("6", {"2 kard"}));
    HistoryWindow& window = openHistory();
    ASSERT_THAT(headings(), ElementsAre("Tárgy", "1", "2"));
    // A row is chosen and a filter set before the files change, so that a new reading has
    // something to lose.
    window.tableView->setCurrentIndex(view().index(rowNamed("kard"), 0));
    window.filterEdit->setText("kar");

    dir.write("ABCD_3.htm", test::turnReportText("7", {"3 kard"}));
    // The window notices the files by itself and some time later, so each change is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(headings(), QStringList({"Tárgy", "1", "2", "3"}), waitMilliseconds);
    EXPECT_EQ(window.filterEdit->text(), "kar"); // the filter stays
    EXPECT_THAT(names(), ElementsAre("kard"));
    EXPECT_EQ(window.chart->pieces(HistoryChart::chosen).size(), 1); // and the chosen row
    EXPECT_EQ(window.statusLabel->text(), "3 jelentés, 1 tárgyból 1");

    dir.write("ABCD_2.htm", test::turnReportText("6", {"9 kard"})); // written in place
    // The filter hides the money, so kard is row 0. Turn 2 now has 9 against the 1 of turn 1.
    QTRY_COMPARE_WITH_TIMEOUT(cell(0, 2).toString(), QString("▲ 9"), waitMilliseconds);

    // A removed last report takes its column with it; turn 3 is not kept as a missing one.
    std::filesystem::remove(dir / "ABCD_3.htm");
    QTRY_COMPARE_WITH_TIMEOUT(headings(), QStringList({"Tárgy", "1", "2"}), waitMilliseconds);
}

// A report still being saved is not read: its column comes once it has been
// quiet for the quiet period (its steps come 50 ms apart, far below it).
TEST_F(HistoryWindowTest, AReportIsShownOnlyOnceItIsQuiet)
{
    // A period of 1000 ms is twenty times the step between two writes, which leaves room for a
    // slow machine.
    SettledReports::setQuietPeriod(std::chrono::milliseconds(1000));
    dir.write("ABCD_1.htm", test::turnReportText("5", {"1 kard"}));
    dir.write("ABCD_2.htm", test::turnReportText("6", {"2 kard"}));
    HistoryWindow& window = openHistory();
    // The spy starts after the first reading has ended, so it counts only later ones.
    QSignalSpy finished(&window.loader(), &HistoryLoader::finished);
    // The byte F5 is ő in code page 1250, which puts an accented letter into the report.
    const std::string report = test::turnReportText("7", {"3 kard", "1 pajzs", "2 t\xF5r"});
    test::writeInSteps(dir / "ABCD_3.htm", test::piecesOf(report, 20), std::chrono::milliseconds(50),
                       SettledReports::quietPeriod(), [&](bool mayHaveBeenQuiet) {
                           // Once a pause may have lasted the quiet period, a reading would be
                           // right, so nothing is asked then.
                           if (!mayHaveBeenQuiet) {
                               EXPECT_EQ(finished.size(), 0);
                               EXPECT_FALSE(window.loader().running());
                           }
                       });
    QTRY_COMPARE_WITH_TIMEOUT(headings(), QStringList({"Tárgy", "1", "2", "3"}), waitMilliseconds);
    EXPECT_EQ(cell(rowNamed("pajzs"), 3).toString(), QString("▲ 1"));
}

TEST_F(HistoryWindowTest, AnotherFileOfTheFolderLeavesTheReportsAsRead)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    QSignalSpy finished(&window.loader(), &HistoryLoader::finished);
    // The local window hides the fixture's member of the same name, so this-> is needed to reach
    // the main window.
    QTest::mouseClick(this->window->Button1, Qt::LeftButton); // writes TARK_12-13.txt
    ASSERT_TRUE(dir.exists("TARK_12-13.txt"));
    dir.write("jegyzet.txt", "semmi");
    // That nothing happens cannot be waited for, so the test lets five quiet periods pass, time
    // enough for a reading to have begun.
    QTest::qWait(5 * int(quietPeriod.count()));
    EXPECT_EQ(finished.size(), 0);
    EXPECT_FALSE(window.loader().running());
}

TEST_F(HistoryWindowTest, EscapeAndControlWCloseTheHistory)
{
    copyExamples();
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // The pointer turns null when the window is destroyed, so the wait below proves that it is
        // deleted and not merely hidden. Each round opens a new one.
        QPointer<HistoryWindow> opened = &openHistory();
        opened->activateWindow();
        // Shortcuts are handled only in the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(opened));
        // The keys go to the filter's field, which must not keep them for itself.
        QTest::keySequence(opened->filterEdit, keys);
        QTRY_VERIFY_WITH_TIMEOUT(opened.isNull(), waitMilliseconds);
        EXPECT_TRUE(window->isVisible()) << keys.toString().toStdString(); // the main window stays
    }
}

// Two reports large enough that reading them takes a while.
class LargeReports : public HistoryWindowTest {
protected:
    // The base class sets up first, as the reports are written into the folder it provides.
    void SetUp() override
    {
        HistoryWindowTest::SetUp();
        std::string lines;
        // The same item stands on 150000 lines, whose counts of 1 are added up to 150000. That
        // gives the reader much to do and the table only one row beside the money.
        for (int line = 0; line < 150000; ++line)
            lines += "1 kard\r\n";
        dir.write("ABCD_1.htm", test::turnReportText("1", {lines}));
        dir.write("ABCD_2.htm", test::turnReportText("1", {lines}));
    }
};

TEST_F(LargeReports, CancelStopsTheReading)
{
    // The main window's own openHistory is called here, because the fixture's would wait until the
    // reading was over.
    TLista& lista = open();
    HistoryWindow* window = lista.openHistory("ABCD");
    EXPECT_TRUE(window->loader().running());
    EXPECT_FALSE(window->progress->isHidden());
    QTest::mouseClick(window->cancelButton, Qt::LeftButton);
    // The click only asks for the end of the reading, which comes a little later.
    ASSERT_TRUE(waitUntil([&] { return !window->loader().running(); }));
    EXPECT_EQ(window->statusLabel->text(), "A jelentések olvasása megszakítva.");
    // Nothing of a cancelled reading is kept, not even the reports read before it, so there is
    // nothing to save either.
    EXPECT_EQ(window->model().rowCount(), 0);
    EXPECT_FALSE(window->saveButton->isEnabled());
}

TEST_F(LargeReports, AReadingStartedAgainReplacesTheOneUnderWay)
{
    // A loader without a window is enough here: its signals and its table show which reading was
    // delivered.
    HistoryLoader loader;
    QSignalSpy finished(&loader, &HistoryLoader::finished);
    QSignalSpy cancelled(&loader, &HistoryLoader::cancelled);
    loader.start(ReportFolder(dir.path()), "ABCD");
    // The third report comes between the two starts, so a table with three columns includes it.
    dir.write("ABCD_3.htm", test::turnReportText("1", {"7 kard"}));
    loader.start(ReportFolder(dir.path()), "ABCD");
    ASSERT_TRUE(waitUntil([&] { return !loader.running(); }));
    QTest::qWait(100); // anything the first reading might still hand back
    // The replaced reading ends silently. It reports neither finished nor cancelled, so a listener
    // hears of one result only.
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(cancelled.size(), 0);
    EXPECT_EQ(loader.takeTable().columns.size(), 3u);
}

TEST_F(LargeReports, AReportSavedWhileReadingIsReadToo)
{
    TLista& lista = open();
    // history is set by hand, as headings() and cell() go through it and the fixture's openHistory
    // is not used.
    history = lista.openHistory("ABCD");
    ASSERT_TRUE(history->loader().running());
    // The file arrives after the reading has begun and still has to get its column, without
    // another change to the folder.
    dir.write("ABCD_3.htm", test::turnReportText("1", {"7 kard"}));
    QTRY_COMPARE_WITH_TIMEOUT(headings(), QStringList({"Tárgy", "1", "2", "3"}), waitMilliseconds);
    // kard falls from 150000 in turn 2 to 7.
    EXPECT_EQ(cell(1, 3), "▼ 7");
}

TEST_F(LargeReports, TheMainWindowComparesWhileTheHistoryReads)
{
    TLista& lista = open();
    history = lista.openHistory("ABCD");
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    // Both reports hold the same items, so the comparison finds no change. It is checked before
    // the history is waited for, so it does not depend on that reading having ended.
    EXPECT_EQ(lista.eredm->toPlainText(), "Nincs változás!\n");
    ASSERT_TRUE(waitUntil([this] { return !history->loader().running(); }));
    EXPECT_THAT(headings(), ElementsAre("Tárgy", "1", "2"));
    // The count is the sum of all the lines, and it has no sign because turn 1 has the same.
    EXPECT_EQ(cell(1, 2), "150000");
}

TEST_F(HistoryWindowTest, ControlHOpensTheHistoryOfTheChosenCharacter)
{
    copyExamples();
    TLista& lista = open();
    lista.activateWindow();
    // The shortcut needs an active main window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    QTest::keyClick(&lista, Qt::Key_H, Qt::ControlModifier);
    // The fixture's openHistory would press the button, so the window is looked up directly; only
    // the keys can have opened it.
    auto* window = lista.findChild<HistoryWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Történet – TARK – " + folderTitle(dir.path()));
}

TEST_F(HistoryWindowTest, TheButtonStandsInTheFreeSpaceUnderMehet)
{
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    // "Történet…" and "Csapat…" share the row under "Mehet".
    EXPECT_EQ(lista.historyButton->geometry(), QRect(8, 120, 74, 25));
    EXPECT_EQ(lista.historyButton->text(), "Történet…");
    // The first button ends at 8 + 74 = 82, which leaves five pixels before this one at 87.
    EXPECT_EQ(lista.partyButton->geometry(), QRect(87, 120, 74, 25));
    EXPECT_EQ(lista.partyButton->text(), "Csapat…");
    // Each button is compared with the other direct children of the panel, the second button among
    // them. Deeper children are left out, as their geometry is relative to another parent.
    for (QPushButton* button : {lista.historyButton, lista.partyButton})
        for (auto* other : lista.Panel1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (other != button) {
                EXPECT_FALSE(other->geometry().intersects(button->geometry())) << other->objectName().toStdString();
            }
}

} // namespace
} // namespace varnok
