// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/report_folder.hpp"
#include "report/text_list.hpp"

#include <QWidget>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace varnok {

class DropDownList;
class FolderDrop;
class ListingFreshness;
class MessageSink;
class SettledReports;
struct ListedPair;
class ResultMemo;
class SpinEdit;
class HistoryWindow;
class PartyWindow;

// The program's one window ("lista": the list): choose a character and a
// turn, press "Mehet" ("go"), read the listing. Creating it builds the
// controls and runs FormCreate, which scans folder for turn reports. Every
// handler runs through one dispatcher that shows an error that ends it in
// the error box.
//
// Beyond that, the window follows its folder: its title names it, another
// folder can be chosen (Ctrl+O, the context menu, or dropping a folder or a
// file of it on the window), and reports added to or removed from the folder
// while the window is open are offered without a restart.
class TLista : public QWidget {
    Q_OBJECT
public:
    explicit TLista(ReportFolder folder, QWidget* parent = nullptr);
    ~TLista() override;

    // The message for a folder that holds no turn report, at a start in the
    // working directory.
    static std::string_view turnsMustBeHere();
    // The message for a folder the user named or chose that holds no turn
    // report (code page 1250).
    static std::string noTurnsIn(const std::filesystem::path& folder);

    const ReportFolder& folder() const { return folder_; }

    // Controls, in the window's order.
    QFrame* Panel1;
    DropDownList* Karszam; // "karakterszám": the character's code, one per character in the folder
    QLabel* Label1;
    QLabel* Label2;
    SpinEdit* fordszam;   // "fordulószám": the turn to compare with the one before it
    QPushButton* Button1; // "Mehet": runs the comparison
    QLineEdit* elozo;     // "előző": the turn before, fordszam - 1, read only
    QLabel* Label3;
    ResultMemo* eredm; // "eredmény": the result, the listing of the comparison
    QProgressBar* Progress;
    QPushButton* historyButton; // "Történet…" under "Mehet"
    QPushButton* partyButton;   // "Csapat…" beside it

    // Entries of the window's context menu, and of the memo's after its text
    // entries; their shortcuts work anywhere in the window. Ctrl+Q, in no
    // menu, ends the program from any of its windows.
    QAction* folderAction;  // "Mappa választása…", Ctrl+O
    QAction* historyAction; // "Történet…", Ctrl+H, also the button under "Mehet"
    QAction* partyAction;   // "Csapat…", Ctrl+M, also the button beside "Történet…"
    QAction* aboutAction;   // "Névjegy…": the About box
    QAction* guideAction;   // "Súgó", F1: the players' guide

    // The ten lists, created by FormCreate and freed by FormClose.
    std::unique_ptr<TStringList> lastTurns; // code=highest turn, one entry per character in the folder
    std::unique_ptr<TStringList> prevReport;
    std::unique_ptr<TStringList> curReport;
    std::unique_ptr<TStringList> prevStart;
    std::unique_ptr<TStringList> prevEnd;
    std::unique_ptr<TStringList> curStart;
    std::unique_ptr<TStringList> curEnd;
    std::unique_ptr<TStringList> heldLines;
    std::unique_ptr<TStringList> changeLines;
    std::unique_ptr<TStringList> resultLines;

    // Opens the history window ("Történet") of the character code (code page
    // 1250), a window of its own that closes with this one; brings it to the
    // front when it is open. Another folder chosen closes the history windows
    // of the folder left.
    HistoryWindow* openHistory(const std::string& code);
    // Opens the party window ("Csapat") of the folder, as openHistory does;
    // a heading chosen there chooses its character and turn here.
    PartyWindow* openParty();
    // Chooses the character code (code page 1250) and the turn, as if the
    // user had; nothing when the folder offers no such character.
    void chooseTurn(const std::string& code, std::int32_t turn);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildContextMenu();
    // Names the folder in the title, rescans it when it changes and opens a
    // folder dropped on the window.
    void followFolder();
    // The ten lists in the order they are created and freed.
    std::array<std::unique_ptr<TStringList>*, 10> allLists();
    void FormCreate();
    void KarszamChange();
    void fordszamChange();
    void Button1Click();
    // Runs the pair's comparison on the window's lists, its listing in the
    // memo; whether it showed its listing.
    bool runPair(const ListedPair& pair, MessageSink& messages);
    void FormClose();

    std::string chosenCode() const;
    // Puts the codes of lastTurns into Karszam without raising its change
    // event, choosing keepCode's entry when lastTurns still has one, else
    // the first. True when keepCode stayed chosen.
    bool offerCodes(std::string_view keepCode);
    void showFolder();
    void showTitle();
    // Drops the pair from the title once the code or the turn differs from
    // the listing's.
    void forgetPairUnlessShown();
    void chooseFolder();
    void openFolder(const std::filesystem::path& directory);
    void rescanFolder();
    // Tells the user of each stray name of a scan of the window's folder
    // (strayNameError) not told at the scan before, once the handler that
    // scanned has returned.
    void tellStrayNames(const std::vector<std::string>& strayNames);
    // Shows the box of each of these stray names once the handler has returned.
    void showStrayNames(const std::vector<std::string>& strayNames);

    // Runs a handler; an error that ends it is shown in the error box.
    template <class Handler>
    void dispatch(Handler handler);

    ReportFolder folder_;
    SettledReports* watch_ = nullptr;
    ListingFreshness* freshness_ = nullptr;
    FolderDrop* drop_ = nullptr;
    // The turn KarszamChange last put into the turn box: while the box still
    // shows it, a rescan may move it to the new highest turn.
    QString offeredTurn_;
    // The code and turn box text of the listing the memo shows, named in the
    // title; nothing when the title names no pair.
    struct ShownPair {
        std::string code;
        QString turnText;
    };
    std::optional<ShownPair> shownPair_;
    // The stray names the last scan of the folder found, told already.
    std::set<std::string> toldStrayNames_;
};

} // namespace varnok
