// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/history_table.hpp"

#include <QWidget>

#include <string>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace varnok {

// "Két forduló": what changed from the end of one turn to the end of
// another, as a listing like the main window's, with a line saying which
// inventories are compared (not those "Mehet" subtracts). The turns are
// chosen in two lists, or by selecting two turn columns of the table; the
// listing copies and saves as text.
class HistoryDifference : public QWidget {
    Q_OBJECT
public:
    HistoryDifference(std::string code, QWidget* parent = nullptr);

    QComboBox* fromTurn;
    QComboBox* toTurn;
    QLabel* comparedLabel;
    QPlainTextEdit* listing;
    QPushButton* copyButton;
    QPushButton* saveButton;

    // The history to take the turns from; the caller keeps it, unchanged,
    // until the next call. Turns chosen before stay chosen where they still
    // have a report; else the first and the last report are.
    void setTable(const HistoryTable& table, const QString& reportFolder);
    // Compares these two columns of the table (report columns), in this order.
    void compareColumns(int fromColumn, int toColumn);

    // The listing's lines in code page 1250 as saved: each ends in CR LF.
    std::string listingBytes() const;
    void copyListing();
    // Asks where to save and writes the listing there as text.
    void saveListing();

private:
    void showDifference();
    int columnOf(const QComboBox& turns) const;

    std::string code_; // code page 1250
    QString folder_;
    const HistoryTable* table_ = nullptr;
    std::string bytes_; // the listing as shown, code page 1250, CR LF
};

} // namespace varnok
