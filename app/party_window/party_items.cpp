// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/party_window/party_items.hpp"

#include "app/controls/table_selection.hpp"
#include "app/history_window/history_filter.hpp"
#include "app/history_window/history_saving.hpp"
#include "app/party_window/party_inventory_model.hpp"
#include "party/party_csv.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace varnok {

// Shows the party's inventory as a table that can be filtered, sorted, copied and saved as CSV. An
// inventory enters through showInventory, goes into model_, passes filter_ and reaches tableView,
// so the view's indexes belong to filter_ and not to model_. The line of counts is written anew by
// showCounts after a new inventory and after a change of the filter's text. Buttons, context menu
// and Ctrl+C share the same two methods, copySelection and saveCsv.
PartyItems::PartyItems(std::function<QString()> suggestedCsvPath, QWidget* parent)
    : QWidget(parent), model_(new PartyInventoryModel(this)), filter_(new HistoryFilter(*model_, this)),
      suggestedCsvPath_(std::move(suggestedCsvPath))
{
    auto* filterLabel = new QLabel(QStringLiteral("&Szűrés:"), this);
    filterEdit = new QLineEdit(this);
    filterEdit->setObjectName(QStringLiteral("partyFilterEdit"));
    filterEdit->setPlaceholderText(QStringLiteral("tárgy neve vagy részlete"));
    filterEdit->setClearButtonEnabled(true);
    filterEdit->setAccessibleName(QStringLiteral("Szűrés"));
    filterLabel->setBuddy(filterEdit);
    copyButton = new QPushButton(QStringLiteral("&Másolás"), this);
    saveButton = new QPushButton(QStringLiteral("Mentés &CSV-ként…"), this);
    statusLabel = new QLabel(QStringLiteral("Jelentések olvasása…"), this);
    statusLabel->setObjectName(QStringLiteral("partyItemsStatus"));

    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("partyItemsTable"));
    tableView->setModel(filter_);
    // Turning sorting on sorts at once by the heading's current column, so the call that clears
    // the sort column has to come after it.
    tableView->setSortingEnabled(true);
    tableView->sortByColumn(-1, Qt::AscendingOrder); // the history's order until a heading is clicked
    tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->setTabKeyNavigation(false); // Tab leaves the table; the arrows move among its cells
    tableView->verticalHeader()->hide();
    tableView->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    tableView->setWordWrap(false);
    tableView->setAccessibleName(QStringLiteral("Tárgyak karakterenként"));
    tableView->installEventFilter(this); // the view's own Ctrl+C copies one cell

    // The same two as a context menu of the table (the Menu key, Shift+F10).
    auto* copyAction = new QAction(QStringLiteral("Másolás"), tableView);
    auto* saveAction = new QAction(QStringLiteral("Mentés CSV-ként…"), tableView);
    // With the ActionsContextMenu policy the menu is made of the actions added to the table
    // itself, so being its children would not be enough.
    tableView->addActions({copyAction, saveAction});
    tableView->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* tools = new QHBoxLayout;
    tools->addWidget(filterLabel);
    tools->addWidget(filterEdit, 1);
    tools->addWidget(copyButton);
    tools->addWidget(saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(statusLabel);
    layout->addWidget(tableView, 1);

    // Until showInventory has brought rows there is nothing to copy or save.
    copyButton->setEnabled(false);
    saveButton->setEnabled(false);
    connect(filterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The filter changes first, because showCounts counts the rows that it lets through.
        filter_->setNameFilter(text);
        showCounts();
    });
    connect(copyButton, &QPushButton::clicked, this, &PartyItems::copySelection);
    connect(copyAction, &QAction::triggered, this, &PartyItems::copySelection);
    connect(saveButton, &QPushButton::clicked, this, &PartyItems::saveCsv);
    connect(saveAction, &QAction::triggered, this, &PartyItems::saveCsv);
}

void PartyItems::showInventory(PartyInventory inventory)
{
    model_->setInventory(std::move(inventory));
    // The model's rows are counted, not the filter's: a filter that hides every row leaves both
    // buttons enabled.
    const bool any = model_->rowCount() > 0;
    copyButton->setEnabled(any);
    saveButton->setEnabled(any);
    tableView->resizeColumnsToContents();
    // A current cell that is still valid stays. Otherwise the first cell shown becomes current,
    // which gives the arrow keys a place to start from; the index comes from filter_, as the
    // view's model is the filter.
    if (!tableView->currentIndex().isValid())
        tableView->setCurrentIndex(filter_->index(0, 0));
    showCounts();
}

// The history serves the counts' tooltips only, so the status line and the buttons are left as
// they are.
void PartyItems::showPartyHistory(const PartyHistory& party) { model_->setPartyHistory(party); }

void PartyItems::showCounts()
{
    // A model of 13 rows gives 12 items; an empty one would give -1, which is raised to 0.
    const int items = std::max(model_->rowCount() - 1, 0); // the money is not an item
    // The columns of the names and of the totals are taken off: 6 columns mean 4 characters.
    const int characters = model_->columnCount() - 2;
    QString text = QStringLiteral("%1 karakter, %2 tárgy").arg(characters).arg(items);
    if (filter_->filtering()) {
        // Sorting can move rows in the model, so modelRow first finds where the money stands; the
        // filter then maps that row to a valid index only if it lets it through. With 3 rows shown
        // and the money among them, the text says 2 items, and without the money it says 3.
        const bool moneyShown =
            filter_->mapFromSource(model_->index(model_->modelRow(HistoryTable::moneyRow), 0)).isValid();
        text = QStringLiteral("%1 karakter, %2 tárgyból %3")
                   .arg(characters)
                   .arg(items)
                   .arg(filter_->rowCount() - (moneyShown ? 1 : 0));
    }
    statusLabel->setText(text);
}

bool PartyItems::eventFilter(QObject* watched, QEvent* event)
{
    // The type is checked before the cast, since only a key event may be read as a QKeyEvent.
    // Returning true keeps the key from the view, whose own copying would otherwise run as well;
    // other events pass on.
    if (watched == tableView && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copySelection();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PartyItems::copySelection() { QApplication::clipboard()->setText(tableSelectionText(*tableView)); }

void PartyItems::saveCsv()
{
    // A filtered table saves the rows shown unless the user asks for all, as the history's does.
    saveCsvAs(this, QStringLiteral("Csapat tárgyainak mentése"), suggestedCsvPath_(),
              shownRowsOption(filter_->filtering(), filter_->rowCount(), model_->rowCount(), filterEdit->text()),
              [this](CsvFormat format, bool shownOnly) {
                  // The model hands out an inventory of its own, so cutting its table down below
                  // changes what is written and leaves the table on the screen whole.
                  PartyInventory inventory = model_->inventory();
                  if (shownOnly)
                      inventory.table = tableOfRows(inventory.table, filter_->tableRowsShown());
                  return inventoryCsv(inventory, format);
              });
}

} // namespace varnok
