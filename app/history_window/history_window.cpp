// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_window.hpp"

#include "app/controls/qt_text.hpp"
#include "app/controls/table_selection.hpp"
#include "app/desktop/folder_names.hpp"
#include "app/desktop/owned_windows.hpp"
#include "app/desktop/screen_fit.hpp"
#include "app/desktop/settled_reports.hpp"
#include "app/help/guide_window.hpp"
#include "app/history_window/history_chart.hpp"
#include "app/history_window/history_difference.hpp"
#include "app/history_window/history_filter.hpp"
#include "app/history_window/history_loader.hpp"
#include "app/history_window/history_model.hpp"
#include "app/history_window/history_saving.hpp"
#include "app/history_window/history_table_view.hpp"
#include "history/history_csv.hpp"
#include "history/turn_history.hpp"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace varnok {
namespace {

// What the window calls its character: the code, or for a history opened
// with none chosen, what to do instead.
QString characterTitle(const std::string& code)
{
    return code.empty() ? QStringLiteral("nincs kiválasztott karakter") : toQString(code);
}

} // namespace

HistoryWindow::HistoryWindow(ReportFolder folder, std::string code, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(folder)), code_(std::move(code)), model_(new HistoryModel(this)),
      filter_(new HistoryFilter(*model_, this)), loader_(new HistoryLoader(this)), watch_(new SettledReports(this))
{
    buildControls();
    addGuideAction(this); // before closing, as the window's menu lists them
    addClosingKeys(*this);
    addWindowMenu();
    connect(loader_, &HistoryLoader::progressed, this, &HistoryWindow::showProgress);
    connect(loader_, &HistoryLoader::finished, this, &HistoryWindow::showLoadedTable);
    connect(loader_, &HistoryLoader::cancelled, this,
            [this] { showStopped(QStringLiteral("A jelentések olvasása megszakítva.")); });
    connect(loader_, &HistoryLoader::failed, this,
            [this](const QString& message) { showStopped(QStringLiteral("A mappa nem olvasható: ") + message); });
    // A change while the reports are read starts the reading again; the
    // reading under way is dropped, never delivered beside the new one.
    connect(watch_, &SettledReports::settled, this, &HistoryWindow::readReportsIfChanged);
    watch_->watch(folder_.directory());
    readReports();
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::buildControls()
{
    setObjectName(QStringLiteral("Tortenet"));
    // Named as the main window is: what is shown, then the folder.
    setWindowTitle(QStringLiteral("Történet – %1 – %2").arg(characterTitle(code_), folderTitle(folder_.directory())));
    resize(900, 720);
    fitToScreen(*this); // 720 pixels and a frame are more than a 768-pixel laptop screen holds

    auto* filterLabel = new QLabel(QStringLiteral("&Szűrés:"), this);
    filterEdit = new QLineEdit(this);
    filterEdit->setObjectName(QStringLiteral("filterEdit"));
    filterEdit->setPlaceholderText(QStringLiteral("tárgy neve vagy részlete"));
    filterEdit->setClearButtonEnabled(true);
    filterLabel->setBuddy(filterEdit);
    filterEdit->setAccessibleName(QStringLiteral("Szűrés"));
    copyButton = new QPushButton(QStringLiteral("&Másolás"), this);
    saveButton = new QPushButton(QStringLiteral("Mentés &CSV-ként…"), this);

    statusLabel = new QLabel(QStringLiteral("Jelentések olvasása…"), this);
    statusLabel->setObjectName(QStringLiteral("historyStatus"));
    statusLabel->setWordWrap(true); // a long line never widens the window past a small screen
    progress = new QProgressBar(this);
    cancelButton = new QPushButton(QStringLiteral("Mégse"), this);

    tableView = new HistoryTableView(this); // its names stay in sight beside the latest turns
    tableView->setObjectName(QStringLiteral("historyTable"));
    tableView->setModel(filter_);
    tableView->setSortingEnabled(true);
    tableView->sortByColumn(-1, Qt::AscendingOrder); // the history's own order until a heading is clicked
    tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->verticalHeader()->hide();
    tableView->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    tableView->setWordWrap(false);
    tableView->setTextElideMode(Qt::ElideRight);
    tableView->setAccessibleName(QStringLiteral("Tárgyak fordulónként"));
    tableView->setTabKeyNavigation(false); // Tab leaves the table; the arrows move among its cells
    chart = new HistoryChart(this);
    chart->setFocusPolicy(Qt::NoFocus); // it takes no key, and would be a tab stop that shows no focus
    difference = new HistoryDifference(code_, this);
    tabs = new QTabWidget(this);
    tabs->addTab(chart, QStringLiteral("&Grafikon"));
    tabs->addTab(difference, QStringLiteral("&Két forduló"));
    tabs->setAccessibleName(QStringLiteral("Grafikon és Két forduló"));

    // The view's own Ctrl+C copies one cell; the whole selection is wanted.
    tableView->installEventFilter(this);
    // Its resizing keeps the names column to half of it.
    tableView->viewport()->installEventFilter(this);

    auto* tools = new QHBoxLayout;
    tools->addWidget(filterLabel);
    tools->addWidget(filterEdit, 1);
    tools->addWidget(copyButton);
    tools->addWidget(saveButton);
    auto* status = new QHBoxLayout;
    status->addWidget(statusLabel, 1);
    status->addWidget(progress, 1);
    status->addWidget(cancelButton);
    split_ = new QSplitter(Qt::Vertical, this);
    split_->addWidget(tableView);
    split_->addWidget(tabs);
    split_->setStretchFactor(0, 3);
    split_->setStretchFactor(1, 2);
    split_->setChildrenCollapsible(false);
    split_->installEventFilter(this); // its resizing shares it out again
    connect(split_, &QSplitter::splitterMoved, this, [this] { splitMoved_ = true; });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6); // every pixel goes to the table on a small screen
    layout->setSpacing(4);
    layout->addLayout(tools);
    layout->addLayout(status);
    layout->addWidget(split_, 1);

    copyButton->setEnabled(false);
    saveButton->setEnabled(false);

    connect(filterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_->setNameFilter(text);
        showCounts();
        showChosenRow(); // a row the filter hides leaves the chart
    });
    connect(copyButton, &QPushButton::clicked, this, &HistoryWindow::copySelection);
    connect(saveButton, &QPushButton::clicked, this, &HistoryWindow::saveCsv);
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        cancelButton->setEnabled(false);
        statusLabel->setText(QStringLiteral("Megszakítás…"));
        loader_->cancel();
    });
    connect(tableView->selectionModel(), &QItemSelectionModel::currentChanged, this, &HistoryWindow::showChosenRow);
    connect(tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HistoryWindow::compareSelectedTurns);
}

// The window's context menu, wherever no control has one of its own (the
// table, the buttons, the chart): the window's buttons and its closing.
void HistoryWindow::addWindowMenu()
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        QMenu menu(this);
        for (QPushButton* button : {copyButton, saveButton})
            menu.addAction(button->text(), button, &QPushButton::click)->setEnabled(button->isEnabled());
        menu.addSeparator();
        menu.addActions(actions());
        menu.exec(mapToGlobal(at));
    });
}

void HistoryWindow::readReportsIfChanged()
{
    // Another file of the folder (a comparison's result, a saved CSV) leaves
    // the reports as they were read.
    if (!loader_->running() && reportsState(folder_, code_) == readState_)
        return;
    readReports();
}

void HistoryWindow::readReports()
{
    readState_ = reportsState(folder_, code_);
    progress->setRange(0, 0); // busy until the number of reports is known
    progress->show();
    cancelButton->setEnabled(true);
    cancelButton->show();
    if (model_->table().columns.empty())
        statusLabel->setText(QStringLiteral("Jelentések olvasása…"));
    loader_->start(folder_, code_);
}

void HistoryWindow::showProgress(int reportsRead, int reportsTotal)
{
    progress->setRange(0, reportsTotal);
    progress->setValue(reportsRead);
    if (model_->table().columns.empty())
        statusLabel->setText(QStringLiteral("Jelentések olvasása: %1 / %2").arg(reportsRead).arg(reportsTotal));
}

void HistoryWindow::showLoadedTable() { showHistory(loader_->takeTable()); }

void HistoryWindow::showHistory(HistoryTable table)
{
    // The chosen row is found again by its name.
    const QModelIndex current = filter_->mapToSource(tableView->currentIndex());
    const std::string chosenName =
        current.isValid() ? model_->table().rows[static_cast<std::size_t>(model_->tableRow(current.row()))].name
                          : std::string();
    // A history shown for the first time opens at its latest turn.
    const int chosenColumn = current.isValid() ? current.column() : static_cast<int>(table.columns.size());

    model_->setTable(std::move(table));
    const HistoryTable& shown = model_->table();
    progress->hide();
    cancelButton->hide();
    chart->setTable(shown);
    difference->setTable(shown, nativePath(folder_.directory()));
    const bool any = !shown.columns.empty();
    copyButton->setEnabled(any);
    saveButton->setEnabled(any);
    if (!any) {
        reportsStatus_.clear();
        statusLabel->setText(
            code_.empty() ? QStringLiteral("Nincs kiválasztott karakter: válasszon egyet a főablakban, "
                                           "vagy mentse a jelentéseit a mappába (pl. ABCD_7.htm).")
                          : QStringLiteral("Nincs fordulójelentés ehhez a karakterhez: %1").arg(toQString(code_)));
        return;
    }
    const auto reports = std::count_if(shown.columns.begin(), shown.columns.end(),
                                       [](const HistoryColumn& column) { return column.kind != ColumnKind::gap; });
    reportsStatus_ = QStringLiteral("%1 jelentés").arg(reports);
    showCounts();
    tableView->resizeColumnsToContents();
    namesWidth_ = tableView->columnWidth(0);
    fitNameColumn();

    int chosenRow = 0;
    for (int row = 0; row < static_cast<int>(shown.rows.size()); ++row)
        if (shown.rows[static_cast<std::size_t>(row)].name == chosenName) {
            chosenRow = row;
            break;
        }
    QModelIndex chosen = filter_->mapFromSource(
        model_->index(model_->modelRow(chosenRow), std::min(chosenColumn, model_->columnCount() - 1)));
    if (!chosen.isValid())
        chosen = filter_->index(0, 0);
    tableView->setCurrentIndex(chosen);
    tableView->scrollTo(chosen);
    showChosenRow();
}

void HistoryWindow::showStopped(const QString& status)
{
    progress->hide();
    cancelButton->hide();
    statusLabel->setText(status);
}

void HistoryWindow::showCounts()
{
    if (reportsStatus_.isEmpty())
        return;
    const int items = static_cast<int>(model_->table().rows.size()) - 1; // the money is not an item
    if (!filter_->filtering()) {
        statusLabel->setText(QStringLiteral("%1, %2 tárgy").arg(reportsStatus_).arg(items));
        return;
    }
    const bool moneyShown =
        filter_->mapFromSource(model_->index(model_->modelRow(HistoryTable::moneyRow), 0)).isValid();
    const int itemsShown = filter_->rowCount() - (moneyShown ? 1 : 0);
    statusLabel->setText(QStringLiteral("%1, %2 tárgyból %3").arg(reportsStatus_).arg(items).arg(itemsShown));
}

void HistoryWindow::showChosenRow()
{
    const QModelIndex current = filter_->mapToSource(tableView->currentIndex());
    chart->showRow(current.isValid() ? model_->tableRow(current.row()) : -1);
}

// A long name would push every turn column out of sight: the names take at
// most half of the table, elided there and whole in their tooltips.
void HistoryWindow::fitNameColumn()
{
    if (namesWidth_ > 0)
        tableView->setColumnWidth(0, std::min(namesWidth_, tableView->viewport()->width() / 2));
}

// The rows are what the window is for: the table takes half of the window,
// whatever the screen leaves it, and the chart the rest of the split; once
// the user has moved the split, it stays theirs.
void HistoryWindow::shareSplit()
{
    if (splitMoved_)
        return;
    const int whole = split_->height() - split_->handleWidth();
    const int table = std::min(whole, height() / 2 + 1);
    split_->setSizes({table, whole - table});
}

void HistoryWindow::compareSelectedTurns()
{
    std::set<int> columns;
    for (const QModelIndex& index : tableView->selectionModel()->selectedIndexes()) {
        columns.insert(HistoryModel::historyColumn(index.column()));
        if (columns.size() > 2)
            return;
    }
    if (columns.size() != 2)
        return;
    const int first = *columns.begin();
    const int second = *columns.rbegin();
    const auto& shown = model_->table().columns;
    if (first < 0 || shown[static_cast<std::size_t>(first)].kind != ColumnKind::report ||
        shown[static_cast<std::size_t>(second)].kind != ColumnKind::report)
        return;
    difference->compareColumns(first, second);
    tabs->setCurrentWidget(difference);
}

QString HistoryWindow::selectionAsText() const { return tableSelectionText(*tableView); }

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tableView->viewport() && event->type() == QEvent::Resize)
        fitNameColumn();
    if (watched == split_ && event->type() == QEvent::Resize)
        shareSplit();
    if (watched == tableView && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copySelection();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void HistoryWindow::copySelection()
{
    QApplication::clipboard()->setText(selectionAsText());
    // A filter leaves the rows it hides out of the selection, and so out of
    // the copy: the count line says so.
    showCounts();
    if (filter_->filtering() && !reportsStatus_.isEmpty())
        statusLabel->setText(statusLabel->text() +
                             QStringLiteral(" – a másolat csak a szűrt sorokat tartalmazza (az összeshez törölje a "
                                            "szűrést)"));
}

void HistoryWindow::saveCsv()
{
    // A filtered table saves the rows shown unless the user asks for all.
    saveCsvAs(this, QStringLiteral("Történet mentése"), nativePath(folder_.pathFor(code_ + "_tortenet.csv")),
              shownRowsOption(filter_->filtering(), filter_->rowCount(), model_->rowCount(), filterEdit->text()),
              [this](CsvFormat format, bool shownOnly) {
                  return historyCsv(
                      shownOnly ? tableOfRows(model_->table(), filter_->tableRowsShown()) : model_->table(), format);
              });
}

} // namespace varnok
