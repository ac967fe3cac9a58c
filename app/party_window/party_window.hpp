// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "party/party_members.hpp"
#include "report/report_folder.hpp"

#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QTabWidget;

namespace varnok {

class BackgroundWork;
class PartyChanges;
class PartyItems;
class PartyWhereabouts;
class SettledReports;

// "Csapat": every character of the folder at once. "Változások" lists each
// character's latest comparison (as "Mehet" runs it, the result file saved),
// "Tárgyak" what each holds now, "Hol van?" where an item is and where it
// went. The comparisons and the inventory need only each character's latest
// two reports and run on a thread of their own; "Hol van?" reads every
// report on another, so the first two tabs never wait for it. The window
// follows the folder: a character's report added or written is compared
// again and saved once it is quiet, and the rest read again. Its title
// names the folder; its parts carry names for screen readers. Esc and
// Ctrl+W close it.
class PartyWindow : public QWidget {
    Q_OBJECT
public:
    explicit PartyWindow(ReportFolder folder, QWidget* parent = nullptr);
    ~PartyWindow() override;

    QLabel* folderStatus; // what stops the folder from being read; hidden when nothing does
    QTabWidget* tabs;
    PartyChanges* changes;
    PartyItems* items;
    PartyWhereabouts* whereabouts;

    const ReportFolder& folder() const { return folder_; }
    // Whether comparisons or the inventory are still under way.
    bool comparing() const;
    // Whether every report is still being read for "Hol van?".
    bool readingReports() const;

signals:
    // A section's heading was chosen: code (code page 1250) and its turn.
    void turnChosen(const std::string& code, std::int32_t turn);

private:
    void buildControls();
    void followFolder();
    void compare(const PartyMember& member);
    void readInventory();
    void readEveryReport();

    ReportFolder folder_;
    std::vector<PartyMember> members_;
    std::map<std::string, std::string> readStates_; // by code: its reports as last compared (reportsState)
    int reading_ = 0;                               // the latest reading of every report started
    SettledReports* watch_;
    // Last, so that their threads end before anything they hand results to goes.
    std::unique_ptr<BackgroundWork> latestWork_;  // comparisons and the inventory
    std::unique_ptr<BackgroundWork> historyWork_; // every report, for "Hol van?"
};

} // namespace varnok
