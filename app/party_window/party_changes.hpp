// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "party/party_comparison.hpp"

#include <QTreeWidget>

#include <cstdint>
#include <string>
#include <vector>

namespace varnok {

// "Változások": a section per character, in the window's order, under its
// heading ("TARK 12–13"): the listing its latest comparison showed, or the
// refusal or error that ended it, in the words of the box "Mehet" would have
// shown (no box opens). A click on a heading, or Enter on it, chooses that
// character and turn. Each section is a top-level item, so a screen reader
// names it by its heading and reads its lines one by one. Its context menu
// (the Menu key, Shift+F10) copies the section of the chosen line (Ctrl+C)
// and chooses it.
class PartyChanges : public QTreeWidget {
    Q_OBJECT
public:
    explicit PartyChanges(QWidget* parent = nullptr);

    // Keeps a section for each of codes (code page 1250), in their order:
    // those shown stay as they are, the others are dropped, new ones wait.
    void showCharacters(const std::vector<std::string>& codes);
    // Says that the character's turn is being compared.
    void showComparing(const std::string& code, std::int32_t turn);
    void showComparison(const PartyComparison& comparison);

    // The character's section; nothing when it has none.
    QTreeWidgetItem* section(const std::string& code) const;
    // The lines of a section as shown, its heading first.
    QStringList sectionLines(const std::string& code) const;
    // Copies the section of the current line, a line each.
    void copySection();

protected:
    // Ctrl+C copies the section, not the view's one line.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // The heading of code's (code page 1250) comparison of turn was chosen.
    void turnChosen(const std::string& code, std::int32_t turn);

private:
    void showSection(QTreeWidgetItem& section, const std::string& code, std::int32_t turn, const QStringList& lines,
                     bool failed);
    void chooseHeading(QTreeWidgetItem* item);
};

} // namespace varnok
