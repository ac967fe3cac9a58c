/*
 * Drives the history window as a user would, with clicks, keys and typed text, and checks what its
 * table, chart, status line, clipboard text and CSV file then hold. A test first puts turn reports
 * into the temporary folder, then opens the main window and from it the history, whose loader
 * reads the reports while the event loop runs. The helpers that read cells, headings and names go
 * through the table's own model, so they see rows as sorted and filtered, and they need the
 * history pointer set first. Save dialogs are answered by a hook, which is removed after each
 * test.
 */
#include "app/history_chart.hpp"
#include "app/history_loader.hpp"
#include "app/history_model.hpp"
#include "app/history_window.hpp"
#include "app/save_dialogs.hpp"
#include "support/turn_report_text.hpp"
#include "window_fixture.hpp"

#include "app/result_memo.hpp"
#include <QAbstractItemModel>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

namespace varnok {
namespace {

using testing::ElementsAre;

// Waits until done, at most limit: far above what reading the test's reports
// takes even in a sanitizer build on a busy machine, as a wait that ends
// early costs nothing.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(120))
{
    // A steady clock keeps the limit right even if the system's time is changed during the wait.
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one that already holds returns true at once,
    // without running the event loop.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        // This wait runs the event loop, so queued signals and deferred work get through; a plain
        // sleep would hold up the very thing waited for.
        QTest::qWait(10);
    }
    return true;
}

// The history window opened from the main window over report files.
class HistoryWindowTest : public test::WindowTest {
protected:
    // Null until openHistory() or the test sets it, and view(), cell(), headings() and names() all
    // go through it. The window is a child of the main window, so the fixture does not delete it.
    HistoryWindow* history = nullptr;

    void TearDown() override
    {
        // The hooks set in these tests capture local variables by reference, so none may outlive
        // its test.
        SaveDialogs::setTestHook({});
        WindowTest::TearDown();
    }

    void copyExamples()
    {
        // Only the folder's own entries are copied, without descending. A file name already
        // present in the temporary folder makes the copy throw, so examples go in before any
        // report of the same name.
        for (const auto& entry : std::filesystem::directory_iterator(VARNOK_EXAMPLES_DIR))
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
    }

    // Opens the main window, presses "Történet…" and waits for the table.
    HistoryWindow& openHistory()
    {
        TLista& lista = open();
        QTest::mouseClick(lista.historyButton, Qt::LeftButton);
        history = lista.findChild<HistoryWindow*>();
        EXPECT_NE(history, nullptr);
        // The reports are read after the click has returned, so without this wait the table could
        // still be empty or incomplete.
        EXPECT_TRUE(waitUntil([this] { return !history->loader().running(); }));
        return *history;
    }

    // What the view shows, by its rows and columns.
    QAbstractItemModel& view() const { return *history->tableView->model(); }
    QVariant cell(int row, int column, int role = Qt::DisplayRole) const
    {
        // Rows are counted as shown, so a row number found earlier may mean another item after
        // sorting or filtering.
        return view().index(row, column).data(role);
    }
    QStringList headings() const
    {
        QStringList texts;
        for (int column = 0; column < view().columnCount(); ++column)
            texts << view().headerData(column, Qt::Horizontal).toString();
        return texts;
    }
    QStringList names() const
    {
        QStringList texts;
        for (int row = 0; row < view().rowCount(); ++row)
            texts << cell(row, 0).toString();
        return texts;
    }
    // Gives -1 for a name that is not shown, whether absent from the reports or filtered out.
    int rowNamed(const QString& name) const { return static_cast<int>(names().indexOf(name)); }
};

TEST_F(HistoryWindowTest, ShowsEveryTurnOfTheChosenCharacter)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    EXPECT_EQ(window.windowTitle(), "Történet – TARK");
    EXPECT_THAT(headings(), ElementsAre("Tárgy", "11", "12", "13"));
    // The rows cover all turns together: the round shield is listed although turn 12 lacks it. The
    // money takes the first row but is not counted as an item, so nine names here agree with the
    // eight items in the status line.
    EXPECT_THAT(names(), ElementsAre("arany (50)", "bőrvért (kopott)", "fáklya", "gyógyital", "hosszú kard",
                                     "kerek pajzs", "kötél", "kulacs 3 víz", "nyílvessző"));
    const int arrows = rowNamed("nyílvessző");
    EXPECT_EQ(cell(arrows, 1), "30");
    EXPECT_EQ(cell(arrows, 2), "30");
    // Arrows appear only beside a changed count: 30 in turn 12 and 24 in turn 13 give a fall,
    // while 30 after 30 stays bare.
    EXPECT_EQ(cell(arrows, 3), "▼ 24");
    EXPECT_EQ(cell(rowNamed("kerek pajzs"), 2), ""); // absent
    EXPECT_TRUE(window.progress->isHidden());
    EXPECT_TRUE(window.cancelButton->isHidden());
    EXPECT_EQ(window.statusLabel->text(), "3 jelentés, 8 tárgy");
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
    for (const Mark& mark : {
             // Each tooltip gives the count minus that of the earlier report: 150 - 160 = -10
             // here, and 3 - 0 = +3 for an item that was not there before. An item that falls to
             // nothing shows the arrow alone, without a zero.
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
        // Compares the two channels instead of exact colours: a rise must be more green than red,
        // a fall must not, and the shades may change freely.
        EXPECT_EQ(colour.green() > colour.red(), QString::fromUtf8(mark.text).startsWith("▲")) << mark.name;
    }
    const int torch = rowNamed("fáklya");
    // An item with the same count in each turn gets neither tooltip nor background; both must be
    // invalid values, not just empty ones.
    for (int column = 1; column <= 3; ++column) {
        EXPECT_EQ(cell(torch, column), "1");
        EXPECT_FALSE(cell(torch, column, Qt::ToolTipRole).isValid());
        EXPECT_FALSE(cell(torch, column, Qt::BackgroundRole).isValid());
    }
    EXPECT_FALSE(cell(rowNamed("arany (50)"), 1, Qt::ToolTipRole).isValid()); // nothing before the first report
}

TEST_F(HistoryWindowTest, ShowsGapsAndFailedReportsAsSuch)
{
    // Turn 2 gets no file and turn 4 gets a count that is not a number, which makes one gap and
    // one failed report between good ones. As turns start at 1 and gaps have columns too, column
    // numbers equal turn numbers here.
    dir.write("ABCD_1.htm", test::turnReportText("5", {"1 kard"}));
    dir.write("ABCD_3.htm", test::turnReportText("6", {"2 kard"}));
    dir.write("ABCD_4.htm", test::turnReportText("6", {"1x kard"}));
    dir.write("ABCD_5.htm", test::turnReportText("6", {"3 kard"}));
    openHistory();
    EXPECT_THAT(headings(), ElementsAre("Tárgy", "1", "2 hiányzik", "3", "4 hibás", "5"));
    EXPECT_EQ(view().headerData(2, Qt::Horizontal, Qt::ToolTipRole), "Hiányzik a 2. forduló jelentése.");
    EXPECT_EQ(view().headerData(4, Qt::Horizontal, Qt::ToolTipRole), "ABCD_4.htm: '1x' is not a valid integer value");
    EXPECT_EQ(cell(1, 2), "");
    // Row 1 is the sword, under the money. The two hatchings differ so that a missing report can
    // be told from one that could not be read.
    EXPECT_EQ(cell(1, 2, Qt::BackgroundRole).value<QBrush>().style(), Qt::BDiagPattern);
    EXPECT_EQ(cell(1, 4, Qt::BackgroundRole).value<QBrush>().style(), Qt::DiagCrossPattern);
    EXPECT_EQ(cell(1, 4, Qt::ToolTipRole), "ABCD_4.htm: '1x' is not a valid integer value");
    // The gap is skipped in the comparison: 2 in turn 3 is set against 1 in turn 1, not against an
    // empty turn 2, which would make the sword a new item.
    EXPECT_EQ(cell(1, 3), "▲ 2");
    EXPECT_EQ(cell(1, 5), "▲ 3"); // compared with turn 3, the report read before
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
    // Case is ignored and the plain E finds é, but the Ö has to be typed as such. The money row is
    // filtered like the others, so it is gone here.
    window.filterEdit->setText("KÖTEL");
    EXPECT_THAT(names(), ElementsAre("kötél"));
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
    // Clicks the middle of the heading in the viewport's coordinates, away from the edges, where a
    // press would start resizing the column.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(3) + header.sectionSize(3) / 2, header.height() / 2));
    ASSERT_EQ(header.sortIndicatorSection(), 3);
    const QStringList ascending = names();
    // Sorted by the counts of turn 13, not by the text shown: the vanished rope counts as 0 and
    // comes first, then the items with 1, then 2 and 24. The money stays on top although its 135
    // is the largest.
    EXPECT_THAT(ascending, ElementsAre("arany (50)", "kötél", "bőrvért (kopott)", "fáklya", "hosszú kard",
                                       "kerek pajzs", "kulacs 3 víz", "gyógyital", "nyílvessző"));
    // The order turns round below the money only: 24, then 2, and the rope's 0 at the very end.
    window.tableView->sortByColumn(3, Qt::DescendingOrder);
    EXPECT_EQ(names().mid(0, 3), QStringList({"arany (50)", "nyílvessző", "gyógyital"}));
    EXPECT_EQ(names().last(), "kötél");
    window.tableView->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(names().mid(0, 3), QStringList({"arany (50)", "nyílvessző", "kulacs 3 víz"}));
}

TEST_F(HistoryWindowTest, CopiesTheSelectionAsTabSeparatedText)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    QItemSelectionModel& selection = *window.tableView->selectionModel();
    selection.select(QItemSelection(view().index(0, 0), view().index(1, 2)), QItemSelectionModel::ClearAndSelect);
    // Leaves row 2 out and reaches one column further than the block, so the selection is not a
    // rectangle.
    selection.select(view().index(3, 3), QItemSelectionModel::Select);
    window.tableView->setFocus();
    QTest::keySequence(window.tableView, QKeySequence::Copy);
    // The text spans columns 0 to 3, the outer bounds of the selection, with unselected cells left
    // empty so that columns stay aligned. Row 2 has nothing selected and gets no line. Counts go
    // without arrows: 150, not "▼ 150".
    EXPECT_EQ(QApplication::clipboard()->text(), "arany (50)\t160\t150\t\n"
                                                 "bőrvért (kopott)\t1\t1\t\n"
                                                 "\t\t\t2\n");
}

TEST_F(HistoryWindowTest, SavesTheTableAsCsvWhereTheDialogSays)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    QString askedCaption;
    QString suggested;
    const QString target = QString::fromStdString((dir / "mentett.csv").string());
    // Stands in for the dialog: it notes what the window asked and answers with the target path.
    SaveDialogs::setTestHook([&](const QString& caption, const QString& path) {
        askedCaption = caption;
        suggested = path;
        return target;
    });
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    EXPECT_EQ(askedCaption, "Történet mentése");
    EXPECT_TRUE(suggested.endsWith("/TARK_tortenet.csv")) << suggested.toStdString();
    EXPECT_EQ(dir.read("mentett.csv"), test::readFile(std::filesystem::path(VARNOK_HISTORY_EXPECTED_DIR) / "TARK.csv"));

    SaveDialogs::setTestHook([](const QString&, const QString&) { return QString(); }); // cancelled
    // The file from the first save has to go, or its presence would hide whether the cancelled
    // save wrote anything.
    std::filesystem::remove(dir / "mentett.csv");
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    EXPECT_FALSE(dir.exists("mentett.csv"));
    EXPECT_THAT(shown, testing::IsEmpty()); // no message box
}

TEST_F(HistoryWindowTest, SaysWhenTheCsvCannotBeSaved)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    // The folder in this path does not exist, so the file cannot be created. The window must
    // report that and must not create the folder itself.
    const QString target = QString::fromStdString((dir / "nincs" / "mentett.csv").string());
    SaveDialogs::setTestHook([&](const QString&, const QString&) { return target; });
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    EXPECT_THAT(shown, ElementsAre(error(("Cannot create file " + target.toStdString() + ".").c_str())));
    EXPECT_FALSE(std::filesystem::exists(dir / "nincs"));
}

TEST_F(HistoryWindowTest, ChartsTheMoneyAndTheChosenRow)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    const auto pointsOf = [](const QLineSeries* line) { return line->points(); };
    ASSERT_EQ(window.chart->lines().size(), 1);
    // A point is the turn's number across and the count upwards, so turn 11 with 160 coins gives
    // (11, 160).
    EXPECT_EQ(pointsOf(window.chart->lines()[0]), QList<QPointF>({{11, 160}, {12, 150}, {13, 135}}));
    window.tableView->setCurrentIndex(view().index(rowNamed("kötél"), 0));
    ASSERT_EQ(window.chart->lines().size(), 2);
    EXPECT_EQ(window.chart->lines()[1]->name(), "kötél");
    // The turn in which the rope is gone is drawn as a point at 0, not left out, so the line falls
    // to the bottom.
    EXPECT_EQ(pointsOf(window.chart->lines()[1]), QList<QPointF>({{11, 2}, {12, 1}, {13, 0}}));
}

// Two reports large enough that reading them takes a while.
class LargeReports : public HistoryWindowTest {
protected:
    void SetUp() override
    {
        HistoryWindowTest::SetUp();
        std::string lines;
        // Equal lines add up to a single item with a count of 150000, so the reports are slow to
        // read but the table stays tiny.
        for (int line = 0; line < 150000; ++line)
            lines += "1 kard\r\n";
        dir.write("ABCD_1.htm", test::turnReportText("1", {lines}));
        dir.write("ABCD_2.htm", test::turnReportText("1", {lines}));
    }
};

TEST_F(LargeReports, CancelStopsTheReading)
{
    TLista& lista = open();
    // Opened directly, because the fixture's openHistory() waits for the reading to end and there
    // would be nothing left to cancel.
    HistoryWindow* window = lista.openHistory("ABCD");
    EXPECT_TRUE(window->loader().running());
    EXPECT_FALSE(window->progress->isHidden());
    QTest::mouseClick(window->cancelButton, Qt::LeftButton);
    // The click only asks for the stop; the loader may need a moment to end, and the window is
    // checked after that.
    ASSERT_TRUE(waitUntil([&] { return !window->loader().running(); }));
    EXPECT_EQ(window->statusLabel->text(), "A jelentések olvasása megszakítva.");
    // A cancelled reading leaves no rows at all, so no half-read history can be taken for a full
    // one or saved.
    EXPECT_EQ(window->model().rowCount(), 0);
    EXPECT_FALSE(window->saveButton->isEnabled());
}

TEST_F(LargeReports, TheMainWindowComparesWhileTheHistoryReads)
{
    TLista& lista = open();
    history = lista.openHistory("ABCD");
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    // Checked straight after the click: the comparison has to finish within it, without waiting
    // for the history. Both reports are the same, hence no change.
    EXPECT_EQ(lista.eredm->toPlainText(), "Nincs változás!\n");
    ASSERT_TRUE(waitUntil([this] { return !history->loader().running(); }));
    EXPECT_THAT(headings(), ElementsAre("Tárgy", "1", "2"));
    // All 150000 lines are counted, and as turn 1 has the same number, no arrow stands before it.
    EXPECT_EQ(cell(1, 2), "150000");
}

TEST_F(HistoryWindowTest, ControlHOpensTheHistoryOfTheChosenCharacter)
{
    copyExamples();
    TLista& lista = open();
    lista.activateWindow();
    // A shortcut reaches only the active window, so the key must not be sent before the activation
    // has arrived.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    QTest::keyClick(&lista, Qt::Key_H, Qt::ControlModifier);
    auto* window = lista.findChild<HistoryWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Történet – TARK");
}

TEST_F(HistoryWindowTest, TheButtonStandsInTheFreeSpaceUnderMehet)
{
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    EXPECT_EQ(lista.historyButton->geometry(), QRect(8, 120, 153, 25));
    EXPECT_EQ(lista.historyButton->text(), "Történet…");
    // Only direct children are compared, because a geometry is relative to the parent; that of a
    // deeper widget would be measured from another origin.
    for (auto* other : lista.Panel1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != lista.historyButton) {
            EXPECT_FALSE(other->geometry().intersects(lista.historyButton->geometry()))
                << other->objectName().toStdString();
        }
}

} // namespace
} // namespace varnok
