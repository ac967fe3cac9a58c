// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "party/party_inventory.hpp"
#include "party/whereabouts.hpp"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace varnok {

class HistoryFilter;
class PartyInventoryModel;

// "Tárgyak": what every character holds now, a row per item and a column
// per character, with the totals. The rows are filtered by name as the
// history's are ("Szűrés": neither case nor accents count) and sort by any
// column; the selection copies with its names and headings (Ctrl+C,
// "Másolás"), and the table saves as CSV in both of the history's forms
// (a filtered one its rows shown, unless the user asks for all).
class PartyItems : public QWidget {
    Q_OBJECT
public:
    // suggestedCsvPath gives the path the save dialog offers.
    PartyItems(std::function<QString()> suggestedCsvPath, QWidget* parent = nullptr);

    QLineEdit* filterEdit;
    QPushButton* copyButton;
    QPushButton* saveButton;
    QLabel* statusLabel;
    QTableView* tableView;

    PartyInventoryModel& model() { return *model_; }

    void showInventory(PartyInventory inventory);
    void showPartyHistory(const PartyHistory& party);

    void copySelection();
    void saveCsv();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCounts();

    PartyInventoryModel* model_;
    HistoryFilter* filter_;
    std::function<QString()> suggestedCsvPath_;
};

} // namespace varnok
