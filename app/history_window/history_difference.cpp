// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_difference.hpp"

#include "app/controls/fixed_pitch_font.hpp"
#include "app/controls/qt_text.hpp"
#include "app/controls/save_dialogs.hpp"
#include "app/history_window/history_saving.hpp"
#include "history/turn_difference.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace varnok {

// Lets the user pick two turns and shows what changed between them as read-only text that can be
// copied or saved. Both lists, a new table and a column selection all lead to showDifference,
// which turns the chosen turns back into table columns and rebuilds the label, the visible listing
// and the bytes kept for saving. The widget keeps only a pointer to the table, so setTable must
// have supplied one before a comparison is asked for. With no turn to choose, the listing stays
// empty and both buttons are disabled.
HistoryDifference::HistoryDifference(std::string code, QWidget* parent) : QWidget(parent), code_(std::move(code))
{
    auto* fromLabel = new QLabel(QStringLiteral("&Ettől:"), this);
    fromTurn = new QComboBox(this);
    fromTurn->setObjectName(QStringLiteral("fromTurn"));
    fromLabel->setBuddy(fromTurn);
    auto* toLabel = new QLabel(QStringLiteral("&Eddig:"), this);
    toTurn = new QComboBox(this);
    toTurn->setObjectName(QStringLiteral("toTurn"));
    toLabel->setBuddy(toTurn);
    copyButton = new QPushButton(QStringLiteral("Lista má&solása"), this);
    saveButton = new QPushButton(QStringLiteral("Mentés s&zövegként…"), this);
    comparedLabel = new QLabel(this);
    comparedLabel->setWordWrap(true);
    listing = new QPlainTextEdit(this);
    listing->setObjectName(QStringLiteral("differenceListing"));
    listing->setAccessibleName(QStringLiteral("Két forduló listája"));
    listing->setReadOnly(true);
    listing->setLineWrapMode(QPlainTextEdit::NoWrap);
    listing->setFont(fixedPitchFont()); // the numbers stand in a column
    // A line at least, and no more asked of a small or scaled screen, where
    // the table above takes the room first.
    listing->setMinimumHeight(listing->fontMetrics().lineSpacing() + 2 * listing->frameWidth() + 8);

    auto* choices = new QHBoxLayout;
    choices->addWidget(fromLabel);
    choices->addWidget(fromTurn);
    choices->addWidget(toLabel);
    choices->addWidget(toTurn);
    choices->addStretch(1);
    choices->addWidget(copyButton);
    choices->addWidget(saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(choices);
    layout->addWidget(comparedLabel);
    layout->addWidget(listing, 1);

    connect(fromTurn, &QComboBox::currentIndexChanged, this, &HistoryDifference::showDifference);
    connect(toTurn, &QComboBox::currentIndexChanged, this, &HistoryDifference::showDifference);
    connect(copyButton, &QPushButton::clicked, this, &HistoryDifference::copyListing);
    connect(saveButton, &QPushButton::clicked, this, &HistoryDifference::saveListing);
    setTable(HistoryTable{}, {});
}

void HistoryDifference::setTable(const HistoryTable& table, const QString& reportFolder)
{
    table_ = &table;
    folder_ = reportFolder;
    // Read before the lists are cleared, since clearing drops the current choice. The turn number
    // is kept rather than the index, because the same turn may stand at another place in the new
    // list.
    const QVariant keptFrom = fromTurn->currentData();
    const QVariant keptTo = toTurn->currentData();
    {
        // Clearing, filling and choosing would each emit currentIndexChanged and run
        // showDifference on half-filled lists. The blockers end with this scope, and the one call
        // after it draws the result.
        const QSignalBlocker quietFrom(fromTurn);
        const QSignalBlocker quietTo(toTurn);
        fromTurn->clear();
        toTurn->clear();
        for (const HistoryColumn& column : table.columns)
            if (column.kind == ColumnKind::report) {
                const QString turn = QStringLiteral("%1. forduló vége").arg(column.turn);
                fromTurn->addItem(turn, column.turn);
                toTurn->addItem(turn, column.turn);
            }
        const int keptFromIndex = fromTurn->findData(keptFrom);
        const int keptToIndex = toTurn->findData(keptTo);
        // With reports for turns 3, 4 and 6 and no earlier choice found, this gives 3 and 6. With
        // no report at all, both lists stay without a current item.
        fromTurn->setCurrentIndex(keptFromIndex >= 0 ? keptFromIndex : 0);
        toTurn->setCurrentIndex(keptToIndex >= 0 ? keptToIndex : toTurn->count() - 1);
    }
    showDifference();
}

// Both lists change silently, so the listing is rebuilt once and never for a half-changed pair. An
// index outside the table makes at() throw; a turn that is not in the lists clears the choice, and
// showDifference then shows no listing.
void HistoryDifference::compareColumns(int fromColumn, int toColumn)
{
    const QSignalBlocker quietFrom(fromTurn);
    const QSignalBlocker quietTo(toTurn);
    fromTurn->setCurrentIndex(fromTurn->findData(table_->columns.at(static_cast<std::size_t>(fromColumn)).turn));
    toTurn->setCurrentIndex(toTurn->findData(table_->columns.at(static_cast<std::size_t>(toColumn)).turn));
    showDifference();
}

int HistoryDifference::columnOf(const QComboBox& turns) const
{
    // An empty list answers -1 before the table is looked at.
    return turns.currentIndex() < 0 ? -1 : reportColumnOfTurn(*table_, turns.currentData().toInt());
}

void HistoryDifference::showDifference()
{
    const int from = columnOf(*fromTurn);
    const int to = columnOf(*toTurn);
    // Emptied ahead of the early return, so listingBytes never gives lines of a pair no longer
    // shown.
    bytes_.clear();
    const bool shown = from >= 0 && to >= 0;
    copyButton->setEnabled(shown);
    saveButton->setEnabled(shown);
    if (!shown) {
        comparedLabel->setText(QStringLiteral("Nincs két beolvasott jelentés, amelyet össze lehetne vetni."));
        listing->clear();
        return;
    }
    const std::int32_t fromTurnNumber = table_->columns[static_cast<std::size_t>(from)].turn;
    const std::int32_t toTurnNumber = table_->columns[static_cast<std::size_t>(to)].turn;
    // Each arg call replaces every occurrence of its marker: from turn 3 to turn 7 the brackets
    // read "7. vége − 3. vége".
    comparedLabel->setText(QStringLiteral("Változás a %1. forduló végi készlethez képest a %2. forduló végéig "
                                          "(%2. vége − %1. vége). Ez nem az, amit a „Mehet” kivon: az egy forduló "
                                          "eleji készletéből vonja ki az előző forduló végi készletet.")
                               .arg(fromTurnNumber)
                               .arg(toTurnNumber));
    const TStringList lines = endOfTurnDifference(*table_, from, to);
    QString text;
    for (int line = 0; line < lines.count(); ++line) {
        // One pass fills both forms, so the saved bytes and the shown text hold the same lines:
        // the raw bytes end in CR LF, the converted text in a plain line feed.
        bytes_ += lines.at(line);
        bytes_ += "\r\n";
        text += toQString(lines.at(line));
        text += QLatin1Char('\n');
    }
    listing->setPlainText(text);
}

std::string HistoryDifference::listingBytes() const { return bytes_; }

// Takes the converted text from the view, not bytes_, which are in code page 1250.
void HistoryDifference::copyListing() { QApplication::clipboard()->setText(listing->toPlainText()); }

void HistoryDifference::saveListing()
{
    const int from = columnOf(*fromTurn);
    const int to = columnOf(*toTurn);
    // This method is public, so the disabled button alone does not keep it from running without
    // two turns.
    if (from < 0 || to < 0)
        return;
    // Turns 3 and 7 give a name made of the code followed by "_3-7_forduloveg.txt".
    const QString name = QStringLiteral("%1_%2-%3_forduloveg.txt")
                             .arg(toQString(code_))
                             .arg(table_->columns[static_cast<std::size_t>(from)].turn)
                             .arg(table_->columns[static_cast<std::size_t>(to)].turn);
    const SaveDialogs::Choice choice = SaveDialogs::askSavePath(
        this, QStringLiteral("Két forduló különbségének mentése"), QDir(folder_).filePath(name),
        {QStringLiteral("Szöveg (*.txt)")}, QStringLiteral("txt"));
    // An empty path means there is nowhere to save, and nothing is written.
    if (!choice.path.isEmpty())
        saveHistoryFile(this, choice.path, bytes_);
}

} // namespace varnok
