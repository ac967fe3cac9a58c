// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/party_window/party_window.hpp"

#include "app/controls/qt_text.hpp"
#include "app/desktop/folder_names.hpp"
#include "app/desktop/owned_windows.hpp"
#include "app/desktop/screen_fit.hpp"
#include "app/desktop/settled_reports.hpp"
#include "app/help/guide_window.hpp"
#include "app/party_window/background_work.hpp"
#include "app/party_window/party_changes.hpp"
#include "app/party_window/party_items.hpp"
#include "app/party_window/party_whereabouts.hpp"
#include "history/turn_history.hpp"
#include "party/party_comparison.hpp"
#include "party/party_inventory.hpp"
#include "party/whereabouts.hpp"
#include "report/progress_indicator.hpp"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace varnok {

// Follows a folder of reports and keeps three tabs up to date with it. Each settled change leads
// to followFolder, which posts a comparison for each character whose reports changed, then the
// inventory and a reading of every report. The work runs on two BackgroundWork objects, with
// copies of what it needs, and touches the widgets only in the functions it gives to deliver().
// Each reading of every report has a number; what an outdated one still delivers is dropped. The
// controls have to be built before the first followFolder, which fills them.
PartyWindow::PartyWindow(ReportFolder folder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(folder)), watch_(new SettledReports(this)),
      latestWork_(std::make_unique<BackgroundWork>()), historyWork_(std::make_unique<BackgroundWork>())
{
    buildControls();
    addGuideAction(this); // before closing, as the window's menu lists them
    addClosingKeys(*this);
    setContextMenuPolicy(Qt::ActionsContextMenu); // where no control has a menu of its own
    // A report is taken up once it has been quiet for a while, never while a
    // browser is still saving it.
    connect(watch_, &SettledReports::settled, this, &PartyWindow::followFolder);
    watch_->watch(folder_.directory());
    // The first reading doesn't wait for a signal. readStates_ is still empty, so every character
    // is compared.
    followFolder();
}

// Defined here, where BackgroundWork is a complete type: the header only declares it, and the
// unique pointers need the whole type to delete it.
PartyWindow::~PartyWindow() = default;

bool PartyWindow::comparing() const { return latestWork_->busy(); }

bool PartyWindow::readingReports() const { return historyWork_->busy(); }

void PartyWindow::buildControls()
{
    setObjectName(QStringLiteral("Csapat"));
    setWindowTitle(QStringLiteral("Csapat – %1").arg(folderTitle(folder_.directory())));
    resize(900, 640);
    fitToScreen(*this);

    folderStatus = new QLabel(this);
    folderStatus->setObjectName(QStringLiteral("partyFolderStatus"));
    folderStatus->setWordWrap(true);
    folderStatus->hide();
    changes = new PartyChanges(this);
    // The path is worked out when the user saves, not when the window is built.
    items = new PartyItems([this] { return nativePath(folder_.pathFor("csapat.csv")); }, this);
    whereabouts = new PartyWhereabouts(this);
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("partyTabs"));
    tabs->addTab(changes, QStringLiteral("&Változások"));
    tabs->addTab(items, QStringLiteral("&Tárgyak"));
    tabs->addTab(whereabouts, QStringLiteral("&Hol van?"));
    tabs->setAccessibleName(QStringLiteral("Változások, Tárgyak és Hol van?"));
    items->setAccessibleName(QStringLiteral("Tárgyak"));
    whereabouts->setAccessibleName(QStringLiteral("Hol van?"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folderStatus);
    layout->addWidget(tabs, 1);

    connect(changes, &PartyChanges::turnChosen, this, &PartyWindow::turnChosen);
    connect(whereabouts, &PartyWhereabouts::cancelRequested, this, [this] {
        // Cancelling alone is not enough, as results may already be on their way. If reading 3 is
        // stopped, reading_ becomes 4, and whatever still arrives with the number 3 is ignored.
        historyWork_->cancel();
        ++reading_; // what the stopped reading still hands back is dropped
        // A stopped reading returns without a word of its own, so the panel is told here.
        whereabouts->showStopped(QStringLiteral("A jelentések olvasása megszakítva."));
    });
    connect(whereabouts, &PartyWhereabouts::readAgainRequested, this, &PartyWindow::readEveryReport);
}

// Compares again each character whose reports changed since its last
// comparison (every one at the first call), and reads the inventory and
// every report again when any did.
void PartyWindow::followFolder()
{
    std::vector<PartyMember> members;
    // When the folder can't be read, members_ and readStates_ stay as they were, so the next
    // successful call compares with the last folder that could be read.
    try {
        members = partyMembers(folder_);
        folderStatus->hide();
    } catch (const std::exception& error) {
        folderStatus->setText(QStringLiteral("A mappa nem olvasható: ") + QString::fromLocal8Bit(error.what()));
        folderStatus->show();
        return;
    }
    std::vector<std::string> codes;
    std::map<std::string, std::string> states;
    // The loop below sees only characters that are present, so one that has gone shows up only in
    // the number. If one goes and another comes the number is the same, but the newcomer has no
    // earlier state and counts as a change there.
    bool changed = members.size() != members_.size();
    for (const PartyMember& member : members) {
        codes.push_back(member.code);
        // The state is taken before the comparison is posted. A report written in the meantime
        // then gives a different state at the next call, and the character is compared again.
        states[member.code] = reportsState(folder_, member.code);
    }
    changes->showCharacters(codes);
    for (const PartyMember& member : members) {
        const auto before = readStates_.find(member.code);
        if (before != readStates_.end() && before->second == states[member.code])
            continue;
        changed = true;
        compare(member);
    }
    // Stored only after the loops, which still need the old states, and before the two calls
    // below, which copy members_ into their work.
    members_ = std::move(members);
    readStates_ = std::move(states);
    if (!changed)
        return;
    readInventory();
    readEveryReport();
}

void PartyWindow::compare(const PartyMember& member)
{
    changes->showComparing(member.code, member.highestTurn);
    BackgroundWork* work = latestWork_.get();
    // The folder and the member are copied, so the work doesn't depend on members_, which
    // followFolder may replace while it runs. The plain pointer to the work holds because the
    // window owns it and its thread ends before the window's other members go.
    work->post([this, work, folder = folder_, member](std::stop_token stop) {
        // Work still waiting when a stop is asked for ends here. A comparison that has begun isn't
        // given the stop token and runs to its end.
        if (stop.stop_requested())
            return;
        SilentProgress progress;
        // Held by a shared pointer, so that the function handed to deliver() can be copied without
        // copying the comparison.
        auto comparison = std::make_shared<PartyComparison>(compareLatestTurns(folder, member, progress));
        work->deliver([this, comparison] { changes->showComparison(*comparison); });
    });
}

void PartyWindow::readInventory()
{
    BackgroundWork* work = latestWork_.get();
    work->post([this, work, members = members_](std::stop_token stop) {
        if (stop.stop_requested())
            return;
        auto inventory = std::make_shared<PartyInventory>(partyInventory(members));
        // The inventory is moved out of the shared pointer, so this function is good for a single
        // run.
        work->deliver([this, inventory] { items->showInventory(std::move(*inventory)); });
    });
}

void PartyWindow::readEveryReport()
{
    historyWork_->cancel();
    // The number is copied into the work, while reading_ goes on counting. An earlier reading is
    // cancelled just above, and its late results no longer match.
    const int reading = ++reading_;
    whereabouts->showReading();
    BackgroundWork* work = historyWork_.get();
    work->post([this, work, reading, members = members_](std::stop_token stop) {
        const auto tellProgress = [this, work, reading](int read, int total) {
            // The numbers are compared when the function runs, not when it is posted, since a
            // newer reading may have started between the two.
            work->deliver([this, reading, read, total] {
                if (reading == reading_)
                    whereabouts->showProgress(read, total);
            });
        };
        try {
            // Gets the stop token itself, so it can stop between reports; an empty result means
            // that it did, and nothing is shown.
            auto party = buildPartyHistory(members, tellProgress, stop);
            if (!party)
                return; // stopped: the one that stopped it says so
            auto shared = std::make_shared<const PartyHistory>(std::move(*party));
            work->deliver([this, reading, shared] {
                if (reading != reading_)
                    return;
                // The whereabouts tab keeps this very object, while the items tab is given a
                // reference to it.
                whereabouts->showPartyHistory(shared);
                items->showPartyHistory(*shared);
            });
        } catch (const std::exception& error) {
            // The message is copied out first, because the exception is gone by the time the
            // delivered function may run.
            const QString message = QString::fromLocal8Bit(error.what());
            work->deliver([this, reading, message] {
                // The stopped state brings up the button that starts the reading again.
                if (reading == reading_)
                    whereabouts->showStopped(QStringLiteral("A mappa nem olvasható: ") + message);
            });
        }
    });
}

} // namespace varnok
