// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/history_window/history_model.hpp"
#include "party/party_inventory.hpp"
#include "party/whereabouts.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varnok {

// The party's inventory for the view: the item names in column 0, a column
// per character with its count at its latest report, and "Összesen" last.
// The history's model shows it, so that the history's filter and its order
// of the rows (the money first whichever way) serve it as they stand; the
// counts are plain, and once every report has been read a count's tooltip
// says since which turn the character has held that many.
class PartyInventoryModel : public HistoryModel {
    Q_OBJECT
public:
    explicit PartyInventoryModel(QObject* parent = nullptr);

    // Shows inventory, in the order sorted by so far; the tooltips of a party
    // history given before stay where its characters are still the same.
    void setInventory(PartyInventory inventory);
    // The characters' codes and the table shown, for saving.
    PartyInventory inventory() const { return PartyInventory{codes_, table()}; }
    // Fills the counts' tooltips from every report of every character.
    void setPartyHistory(const PartyHistory& party);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    std::vector<int> orderOf(int column, Qt::SortOrder order) const override;

private:
    int totalColumn() const { return static_cast<int>(codes_.size()) + 1; }
    QVariant countData(int row, int column, int role) const;
    QVariant totalData(int row, int role) const;
    void fillHeldSince();

    std::vector<std::string> codes_;   // code page 1250, the window's order
    std::vector<QString> headings_;    // by character: partyColumnHeading
    std::vector<std::int64_t> totals_; // by table row
    // By table row and character: whereaboutText of the count held now.
    std::vector<std::vector<QString>> heldSince_;
    std::optional<PartyHistory> party_; // what the tooltips come from
};

} // namespace varnok
