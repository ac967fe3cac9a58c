// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/command_line.hpp"
#include "app/controls/drop_down_list.hpp"
#include "app/controls/spin_edit.hpp"
#include "app/desktop/folder_dialog.hpp"
#include "app/desktop/folder_names.hpp"
#include "app/desktop/program_versions.hpp"
#include "app/party_window/party_changes.hpp"
#include "app/party_window/party_fixture.hpp"
#include "app/party_window/party_inventory_model.hpp"
#include "app/party_window/party_items.hpp"
#include "app/party_window/party_whereabouts.hpp"
#include "party/party_csv.hpp"
#include "party/party_inventory.hpp"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <gmock/gmock.h>

#include <sstream>

namespace varnok {
namespace {

using namespace varnok::literals;

using test::waitUntil;
using testing::ElementsAre;

// What `varnok compare CODE TURN` prints and writes in a copy of the folder.
struct CommandRun {
    QStringList lines;       // standard output, or standard error for a refusal
    std::string resultBytes; // the result file; empty when none was written
};

// Builds on the shared fixture of the same name with two kinds of helper: one runs the command
// line on the same reports to get a reference result, the others read the inventory table as the
// user sees it.
class PartyWindowTest : public test::PartyWindowTest {
protected:
    // Works in a copy of the folder, so that the result file written here neither replaces the one
    // the window saved nor passes for it.
    CommandRun compareOnCommandLine(const std::string& code, std::int32_t turn) const
    {
        test::TempDir copy;
        // Only the reports are copied. A result file the window has already saved stays behind, so
        // finding one in the copy proves that this run wrote it.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().extension() == ".htm")
                std::filesystem::copy_file(entry.path(), copy.path() / entry.path().filename());
        std::ostringstream out;
        std::ostringstream err;
        runCommandLine({"compare", "--folder", copy.path().string(), code, std::to_string(turn)}, out, err,
                       TerminalText("UTF-8"), versionText());
        // The name joins the turn before and the turn asked for: BELA at turn 3 gives
        // BELA_2-3.txt.
        const std::string result = code + "_" + std::to_string(turn - 1) + "-" + std::to_string(turn) + ".txt";
        // A refusal is said on standard error after the program's name.
        QString printed = QString::fromUtf8(out.str().empty() ? err.str() : out.str());
        // The multiline option lets ^ match at the start of each line, so the prefix goes from
        // every line of a refusal and not just from the first.
        printed.remove(QRegularExpression(QStringLiteral("^varnok: "), QRegularExpression::MultilineOption));
        return {printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts), copy.exists(result) ? copy.read(result) : ""};
    }

    // Asks the view for its model, so the row numbers used by the helpers below follow the filter
    // and the sorting in force at the moment of the call.
    QAbstractItemModel& items() const { return *party->items->tableView->model(); }
    QStringList itemNames() const
    {
        QStringList names;
        for (int row = 0; row < items().rowCount(); ++row)
            names << items().index(row, 0).data().toString();
        return names;
    }
    QStringList itemHeadings() const
    {
        QStringList headings;
        for (int column = 0; column < items().columnCount(); ++column)
            headings << items().headerData(column, Qt::Horizontal).toString();
        return headings;
    }
    // Looks the row up by name on each call, because filtering and sorting move it. A name that is
    // not listed gives row -1, hence an invalid index and an empty string. With the party of
    // writeParty(), columns 1 to 4 are BELA, KATA, TARK and ZSUZ, and 5 is the total.
    QString itemCell(const QString& name, int column, int role = Qt::DisplayRole) const
    {
        return items().index(static_cast<int>(itemNames().indexOf(name)), column).data(role).toString();
    }
};

// The command line serves as the reference: for each character the window must show the same lines
// and save the same bytes.
TEST_F(PartyWindowTest, OpenedWithCtrlMSavesEveryCharactersListingAsTheCommandLineDoes)
{
    writeParty();
    PartyWindow& window = openParty();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Csapat – ") + folderTitle(dir.path()));
    EXPECT_EQ(window.tabs->tabText(0), "&Változások");
    EXPECT_EQ(window.tabs->tabText(1), "&Tárgyak");
    EXPECT_EQ(window.tabs->tabText(2), "&Hol van?");

    struct Character {
        const char* code;
        std::int32_t turn;
        const char* heading;
    };
    // Each character is compared at the latest turn on file. KATA has turn 7 but not 6, so hers is
    // the refusal among them.
    for (const Character& character : {Character{"BELA", 3, "BELA 2–3"}, Character{"KATA", 7, "KATA 6–7"},
                                       Character{"TARK", 13, "TARK 12–13"}, Character{"ZSUZ", 5, "ZSUZ 4–5"}}) {
        SCOPED_TRACE(character.code);
        const CommandRun expected = compareOnCommandLine(character.code, character.turn);
        const std::string result = std::string(character.code) + "_" + std::to_string(character.turn - 1) + "-" +
                                   std::to_string(character.turn) + ".txt";
        // Compares presence first, so a file saved for a refused comparison fails here, and so
        // does a missing one for a comparison that worked.
        EXPECT_EQ(dir.exists(result), !expected.resultBytes.empty());
        if (dir.exists(result)) {
            EXPECT_EQ(dir.read(result), expected.resultBytes);
        }
        // The heading is the window's own addition; the lines after it must be those the command
        // line printed, on either of its streams.
        EXPECT_EQ(window.changes->sectionLines(character.code),
                  QStringList{QString::fromUtf8(character.heading)} + expected.lines);
    }
    // KATA's refusal stands in her section; no box opened for it.
    EXPECT_THAT(window.changes->sectionLines("KATA"),
                ElementsAre("KATA 6–7", "Két egymást követő fordulóra van szükségem!"));
    EXPECT_THAT(shown, testing::IsEmpty());
}

TEST_F(PartyWindowTest, ListsAndSavesANewReportWhileItIsOpen)
{
    writeParty();
    PartyWindow& window = openParty();
    // Kept from before the new report, to show below that an update for ZSUZ leaves another
    // character's section alone.
    const QStringList tark = window.changes->sectionLines("TARK");

    dir.write("ZSUZ_6.htm", test::turnReportText("9", {"4 nyílvessző"_cp, "1 íj"_cp}));
    // Waits for the new heading before settle(): until the window has noticed the file it is idle,
    // and settle() could return at once with the old state.
    ASSERT_TRUE(waitUntil([&] { return window.changes->sectionLines("ZSUZ").value(0) == "ZSUZ 5–6"; }));
    settle();
    const CommandRun expected = compareOnCommandLine("ZSUZ", 6);
    // Fatal, because the next line reads the file.
    ASSERT_TRUE(dir.exists("ZSUZ_5-6.txt"));
    EXPECT_EQ(dir.read("ZSUZ_5-6.txt"), expected.resultBytes);
    EXPECT_EQ(window.changes->sectionLines("ZSUZ"), QStringList{"ZSUZ 5–6"} + expected.lines);
    EXPECT_EQ(window.changes->sectionLines("TARK"), tark);
    EXPECT_EQ(itemCell("nyílvessző", 4), "4"); // the inventory follows: ZSUZ is the fourth character
}

TEST_F(PartyWindowTest, TellsWhereAnItemIsAndWhereItWentTurnsAgo)
{
    writeParty();
    PartyWindow& window = openParty();
    window.tabs->setCurrentWidget(window.whereabouts);
    // Holders first, then those that held it before, each in the window's order.
    window.whereabouts->itemEdit->setText(QStringLiteral("Varázsgyűrű"));
    // ZSUZ has no ring at turn 4 and two at turn 5, so she holds them since 5. TARK's report of
    // turn 12 no longer lists his three, which makes 11 the last turn he had them. The capital V
    // typed above makes no difference.
    EXPECT_THAT(window.whereabouts->answerLines(),
                ElementsAre("ZSUZ: 2 db az 5. forduló óta", "TARK: utoljára a 11. fordulóban, 3 db"));
    // The box completes the party's item names.
    QStringList names;
    for (int row = 0; row < window.whereabouts->itemEdit->completer()->model()->rowCount(); ++row)
        names << window.whereabouts->itemEdit->completer()->model()->index(row, 0).data().toString();
    // A superset, because the party has other items as well, such as bot and fáklya.
    EXPECT_THAT(names, testing::IsSupersetOf({"varázsgyűrű", "nyílvessző", "íj", "kard"}));

    window.whereabouts->itemEdit->setText(QStringLiteral("gyűr"));
    // A part of a name gives no holders, only the number of items it fits: here just varázsgyűrű.
    EXPECT_THAT(window.whereabouts->answerLines(), ElementsAre("1 tárgy nevében van benne; válasszon közülük."));
    window.whereabouts->itemEdit->setText(QStringLiteral("sárkány"));
    EXPECT_THAT(window.whereabouts->answerLines(),
                ElementsAre("Egyik karakternél sincs, és egyik jelentésben sem volt."));
    // The count's tooltip in "Tárgyak" says since when it is held.
    EXPECT_EQ(itemCell("varázsgyűrű", 4, Qt::ToolTipRole), "ZSUZ: 2 db az 5. forduló óta");
    // The turn is where the present count began, not where the item first appeared: BELA has one
    // bot at turns 1 and 2, and two from turn 3.
    EXPECT_EQ(itemCell("bot", 1, Qt::ToolTipRole), "BELA: 2 db a 3. forduló óta");
    // The count is 1 in all four of TARK's reports, so it reaches back to the first of them.
    EXPECT_EQ(itemCell("kard", 3, Qt::ToolTipRole), "TARK: 1 db a 10. forduló óta");
}

TEST_F(PartyWindowTest, ReadingEveryReportStopsOnMegseAndStartsAgain)
{
    writeParty();
    TLista& lista = open();
    // Opened through the main window and not with the fixture's openParty(), which returns only
    // after the reading has ended and would leave nothing to stop.
    PartyWindow& window = *lista.openParty();
    // Stopped before the reading has handed anything back: nothing of it is shown.
    QTest::mouseClick(window.whereabouts->cancelButton, Qt::LeftButton);
    // settle() looks at the window through party, which the fixture's openParty() would otherwise
    // have set.
    party = &window;
    settle();
    EXPECT_EQ(window.whereabouts->statusLabel->text(), "A jelentések olvasása megszakítva.");
    // isHidden() tells the button's own state; isVisible() would also depend on whether its tab is
    // the one in front.
    EXPECT_FALSE(window.whereabouts->againButton->isHidden());
    window.whereabouts->itemEdit->setText(QStringLiteral("kard"));
    // KATA and TARK do have a kard, so an empty answer shows that nothing from the stopped reading
    // is used.
    EXPECT_THAT(window.whereabouts->answerLines(), testing::IsEmpty());
    // The other tabs did not wait for it.
    EXPECT_EQ(window.changes->sectionLines("TARK").value(0), "TARK 12–13");
    EXPECT_EQ(itemCell("kard", 3), "1");

    QTest::mouseClick(window.whereabouts->againButton, Qt::LeftButton);
    settle();
    // The text typed before the restart is still in the box, and its answer appears without typing
    // it again.
    EXPECT_THAT(window.whereabouts->answerLines(),
                ElementsAre("KATA: 1 db a 7. forduló óta", "TARK: 1 db a 10. forduló óta"));
}

TEST_F(PartyWindowTest, FiltersSortsCopiesAndSavesTheInventory)
{
    writeParty();
    PartyWindow& window = openParty();
    window.tabs->setCurrentWidget(window.items);
    EXPECT_THAT(itemHeadings(), ElementsAre("Tárgy", "BELA", "KATA", "TARK", "ZSUZ", "Összesen"));
    EXPECT_EQ(itemNames().value(0), "arany (50)");
    // One from KATA and one from TARK.
    EXPECT_EQ(itemCell("kard", 5), "2");

    // As the history's filter: neither case nor accents count (ű is a letter
    // of its own, not an accented u).
    QTest::keyClicks(window.items->filterEdit, QStringLiteral("VARAZSGY"));
    EXPECT_THAT(itemNames(), ElementsAre("varázsgyűrű"));
    // The six items leave out the money, which has a row of its own in the table; the save box
    // further down counts rows and says 7.
    EXPECT_EQ(window.items->statusLabel->text(), "4 karakter, 6 tárgyból 1");
    window.items->filterEdit->setText(QStringLiteral("gyuru"));
    EXPECT_THAT(itemNames(), testing::IsEmpty());
    window.items->filterEdit->clear();

    // By the totals, largest first; the money stays first.
    window.items->tableView->sortByColumn(5, Qt::DescendingOrder);
    EXPECT_EQ(itemNames().value(0), "arany (50)");
    // ZSUZ's 12 arrows are the largest total, as no other item comes to more than 2.
    EXPECT_EQ(itemNames().value(1), "nyílvessző");
    window.items->tableView->sortByColumn(0, Qt::AscendingOrder);

    // The selection copies with its names and headings.
    QTableView& table = *window.items->tableView;
    // Looked up only after the last sorting, since a row number holds for one order of the table.
    const int kard = static_cast<int>(itemNames().indexOf("kard"));
    table.selectionModel()->select(items().index(kard, 3), QItemSelectionModel::ClearAndSelect);
    // Adds to the selection instead of replacing it. Columns 3 and 5 are not neighbours, so the
    // copy must also skip ZSUZ's column between them.
    table.selectionModel()->select(items().index(kard, 5), QItemSelectionModel::Select);
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Tárgy\tTARK\tÖsszesen\nkard\t1\t2\n");

    // Both forms of the CSV, as the library writes them.
    const PartyInventory inventory = window.items->model().inventory();
    // The number is the position of the file type in the dialog's list, and the form of the CSV
    // must follow from it.
    for (const auto& [filter, format] :
         {std::pair{0, CsvFormat::plain}, std::pair{1, CsvFormat::hungarianSpreadsheet}}) {
        QString suggested;
        const QString target = QString::fromStdString((dir / "mentett.csv").string());
        // Answers in place of the save dialog: it notes the path offered and returns the target
        // with the file type chosen.
        SaveDialogs::setTestHook([&](const QString&, const QString& path, const QStringList& filters) {
            suggested = path;
            // An ASSERT could not stand here, as it returns without a value and the hook has to
            // return a choice.
            EXPECT_EQ(filters.size(), 2);
            return SaveDialogs::Choice{target, filter};
        });
        QTest::mouseClick(window.items->saveButton, Qt::LeftButton);
        EXPECT_TRUE(suggested.endsWith("/csapat.csv")) << suggested.toStdString();
        EXPECT_EQ(dir.read("mentett.csv"), inventoryCsv(inventory, format));
    }
    // A filtered table saves the rows shown, unless the box is unticked.
    QTest::keyClicks(window.items->filterEdit, QStringLiteral("kard"));
    const QString target = QString::fromStdString((dir / "mentett.csv").string());
    QString offered;
    // With a filter on, the dialog also offers a box to tick, which this form of the hook
    // receives. Returning box.checked leaves it as offered, so the test covers the default.
    SaveDialogs::setTestHook([&](const QString&, const QString&, const QStringList&, const SaveDialogs::Option& box) {
        offered = box.text;
        return SaveDialogs::Choice{target, 0, box.checked};
    });
    QTest::mouseClick(window.items->saveButton, Qt::LeftButton);
    SaveDialogs::setTestHook(SaveDialogs::Hook());
    EXPECT_TRUE(offered.startsWith("Csak a szűrt sorok mentése (1 / 7 sor")) << offered.toStdString();
    const QStringList saved = QString::fromUtf8(dir.read("mentett.csv"))
                                  .split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    // The line of headings and the one row that passes the filter. Fatal, because saved[1] is read
    // next.
    ASSERT_EQ(saved.size(), 2);
    EXPECT_TRUE(saved[1].startsWith("kard,")) << saved[1].toStdString(); // only the row shown
    EXPECT_THAT(shown, testing::IsEmpty());
}

TEST_F(PartyWindowTest, ASectionsHeadingChoosesItsCharacterAndTurnInTheMainWindow)
{
    writeParty();
    // Not called window as in the other tests, so that window below still means the fixture's main
    // window.
    PartyWindow& partyWindow = openParty();
    PartyChanges& changes = *partyWindow.changes;
    const QTreeWidgetItem* zsuz = changes.section("ZSUZ");
    ASSERT_NE(zsuz, nullptr);
    // The click goes to a point in the viewport, so the heading has to be scrolled into view
    // before its rectangle is taken.
    changes.scrollToItem(zsuz);
    QTest::mouseClick(changes.viewport(), Qt::LeftButton, {}, changes.visualItemRect(zsuz).center());
    EXPECT_EQ(window->Karszam->currentText(), "ZSUZ");
    EXPECT_EQ(window->fordszam->value(), 5);

    // Enter on a heading does the same; on a line of a listing, nothing.
    changes.setFocus();
    // The first line of TARK's listing. ZSUZ, chosen by the click above, must still be chosen
    // after Enter here.
    changes.setCurrentItem(changes.section("TARK")->child(0));
    QTest::keyClick(&changes, Qt::Key_Return);
    EXPECT_EQ(window->Karszam->currentText(), "ZSUZ");
    changes.setCurrentItem(changes.section("TARK"));
    QTest::keyClick(&changes, Qt::Key_Return);
    EXPECT_EQ(window->Karszam->currentText(), "TARK");
    EXPECT_EQ(window->fordszam->value(), 13);
    // The turn compared with follows too: 13 gives 12.
    EXPECT_EQ(window->elozo->text(), "12");

    // Ctrl+C copies the section of the line chosen, its heading first.
    changes.setCurrentItem(changes.section("ZSUZ")->child(0));
    QTest::keyClick(&changes, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), changes.sectionLines("ZSUZ").join('\n') + '\n');
}

TEST_F(PartyWindowTest, OneWindowPerFolderClosedWhenTheFolderChanges)
{
    writeParty();
    PartyWindow& window = openParty();
    // A QPointer becomes null when its object is destroyed, so the tests below can ask about a
    // window that may be gone. The local window hides the fixture's member, hence this->window for
    // the main window.
    QPointer<PartyWindow> first = &window;
    // With a party window already open, the button must not create a second one.
    QTest::mouseClick(this->window->partyButton, Qt::LeftButton);
    EXPECT_EQ(this->window->findChildren<PartyWindow*>().size(), 1);

    test::TempDir other;
    other.write("ABCD_1.htm", test::turnReportText("1", {}));
    FolderDialog::setTestHook([&](const QString&) { return QString::fromStdString(other.path().string()); });
    this->window->folderAction->trigger();
    FolderDialog::setTestHook({});
    // Either will do, as a closed window may be destroyed only later, when the event loop runs.
    EXPECT_TRUE(first.isNull() || first->isHidden());

    QPointer<PartyWindow> next = this->window->openParty();
    EXPECT_EQ(next->windowTitle(), QStringLiteral("Csapat – ") + folderTitle(other.path()));
    next->close();
    // Gone before the next one opens, so that its going moves no focus.
    EXPECT_TRUE(waitUntil([&] { return next.isNull(); }));

    // Esc and Ctrl+W close it wherever the focus is; the main window stays.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        QPointer<PartyWindow> opened = this->window->openParty();
        // Keyboard shortcuts act only in the active window, so the keys would prove nothing
        // without this.
        ASSERT_TRUE(activate(*opened));
        opened->tabs->setCurrentWidget(opened->items);
        // The focus is put in a text box, a child that handles keys itself, to show that the
        // shortcuts reach the window from there.
        opened->items->filterEdit->setFocus();
        QTest::keySequence(opened->items->filterEdit, keys);
        EXPECT_TRUE(waitUntil([&] { return opened.isNull(); })) << keys.toString().toStdString();
        EXPECT_TRUE(this->window->isVisible()) << keys.toString().toStdString();
    }
}

TEST_F(PartyWindowTest, TabGoesFromTheTabsIntoEachTabsControls)
{
    writeParty();
    PartyWindow& window = openParty();
    // Without an active window there is no focus widget, and the loop below would have nothing to
    // send its keys to.
    ASSERT_TRUE(activate(window));
    window.tabs->setCurrentWidget(window.items);
    window.tabs->tabBar()->setFocus();
    std::vector<QWidget*> order;
    // Four presses visit the controls of the tab and the fifth must come back to the tab bar, so
    // the circle is closed.
    for (int i = 0; i < 5; ++i) {
        // Each key goes to the widget that the previous one moved the focus to.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget());
    }
    // The table gives Tab back: the arrows move among its cells.
    EXPECT_THAT(order, ElementsAre(window.items->filterEdit, window.items->copyButton, window.items->saveButton,
                                   window.items->tableView, window.tabs->tabBar()));
}

TEST_F(PartyWindowTest, FitsTheScreenAndNamesItsPartsForScreenReaders)
{
    writeParty();
    PartyWindow& window = openParty();
    const QRect free = window.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(QRect(window.pos(), window.size())));

    // Reads the name through the accessibility interface, the way a screen reader gets it.
    const auto name = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(window.changes), "Változások");
    EXPECT_EQ(name(window.items->tableView), "Tárgyak karakterenként");
    EXPECT_EQ(name(window.items->filterEdit), "Szűrés");
    EXPECT_EQ(name(window.whereabouts->itemEdit), "Keresett tárgy");
    EXPECT_EQ(name(window.whereabouts->answers), "Kinél van");
    // A section is named by its heading.
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window.changes);
    QStringList sections;
    for (int index = 0; index < tree->childCount(); ++index)
        sections << tree->child(index)->text(QAccessible::Name);
    // The name adds the outcome to the heading: changes for TARK, a failure for KATA. Contains is
    // enough, as the other sections are in the list too.
    EXPECT_THAT(sections, testing::Contains("TARK 12–13, változások"));
    EXPECT_THAT(sections, testing::Contains("KATA 6–7, nem sikerült"));
}

} // namespace
} // namespace varnok
