/*
 * Shows the history of one character in a window with a table, a chart, a name filter and buttons
 * to copy and save. The constructor builds the controls and starts the loader, whose signals drive
 * the rest: showProgress while it reads, then showTable with the result or showStopped when it was
 * cancelled or failed. The table view sits on filter_, which sits on model_, so row numbers from
 * the view have to be mapped back before they are used on the table.
 */
#include "app/history_window.hpp"

#include "app/history_chart.hpp"
#include "app/history_filter.hpp"
#include "app/history_loader.hpp"
#include "app/history_model.hpp"
#include "app/message_boxes.hpp"
#include "app/qt_text.hpp"
#include "app/save_dialogs.hpp"
#include "history/history_csv.hpp"
#include "report/error.hpp"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <map>

namespace varnok {

// model_ is declared before filter_ in the class and has to stay so, because filter_ is built from
// *model_. The window is the parent of all three objects and deletes them.
HistoryWindow::HistoryWindow(ReportFolder folder, std::string code, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(folder)), code_(std::move(code)),
      model_(new HistoryModel(this)), filter_(new HistoryFilter(*model_, this)), loader_(new HistoryLoader(this))
{
    // Comes before the connections and the start, since the slots write to the controls made here.
    buildControls();
    connect(loader_, &HistoryLoader::progressed, this, &HistoryWindow::showProgress);
    connect(loader_, &HistoryLoader::finished, this, &HistoryWindow::showTable);
    connect(loader_, &HistoryLoader::cancelled, this,
            [this] { showStopped(QStringLiteral("A jelentések olvasása megszakítva.")); });
    connect(loader_, &HistoryLoader::failed, this,
            [this](const QString& message) { showStopped(QStringLiteral("A mappa nem olvasható: ") + message); });
    // Passes copies: the window still needs folder_ and code_ to suggest a file name in saveCsv.
    loader_->start(folder_, code_);
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::buildControls()
{
    setObjectName(QStringLiteral("Tortenet"));
    setWindowTitle(QStringLiteral("Történet – %1").arg(toQString(code_)));
    resize(900, 720);

    auto* filterLabel = new QLabel(QStringLiteral("&Szűrés:"), this);
    filterEdit = new QLineEdit(this);
    filterEdit->setObjectName(QStringLiteral("filterEdit"));
    filterEdit->setPlaceholderText(QStringLiteral("tárgy neve vagy részlete"));
    filterEdit->setClearButtonEnabled(true);
    filterLabel->setBuddy(filterEdit);
    copyButton = new QPushButton(QStringLiteral("&Másolás"), this);
    saveButton = new QPushButton(QStringLiteral("Mentés &CSV-ként…"), this);

    statusLabel = new QLabel(QStringLiteral("Jelentések olvasása…"), this);
    progress = new QProgressBar(this);
    progress->setRange(0, 0); // busy until the number of reports is known
    cancelButton = new QPushButton(QStringLiteral("Mégse"), this);

    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("historyTable"));
    tableView->setModel(filter_);
    // Turning sorting on sorts at once by the heading's current column, so the call that resets
    // the order has to follow it.
    tableView->setSortingEnabled(true);
    tableView->sortByColumn(-1, Qt::AscendingOrder); // the history's own order until a heading is clicked
    tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->verticalHeader()->hide();
    tableView->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    tableView->setWordWrap(false);
    chart = new HistoryChart(this);

    // The view's own Ctrl+C copies one cell; the whole selection is wanted.
    tableView->installEventFilter(this);

    auto* tools = new QHBoxLayout;
    tools->addWidget(filterLabel);
    tools->addWidget(filterEdit, 1);
    tools->addWidget(copyButton);
    tools->addWidget(saveButton);
    auto* status = new QHBoxLayout;
    status->addWidget(statusLabel, 1);
    status->addWidget(progress, 1);
    status->addWidget(cancelButton);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(tableView);
    split->addWidget(chart);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(status);
    layout->addWidget(split, 1);

    // Both stay disabled until showTable has a table with columns; after a cancelled or failed
    // load they are never enabled.
    copyButton->setEnabled(false);
    saveButton->setEnabled(false);

    connect(filterEdit, &QLineEdit::textChanged, filter_, &HistoryFilter::setNameFilter);
    connect(copyButton, &QPushButton::clicked, this, &HistoryWindow::copySelection);
    connect(saveButton, &QPushButton::clicked, this, &HistoryWindow::saveCsv);
    // Cancelling only asks the loader to stop. The button is disabled so that the request is made
    // once, and the bar stays until the loader's signal arrives. If the reading was already
    // complete, that signal is finished and the table is shown after all.
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        cancelButton->setEnabled(false);
        statusLabel->setText(QStringLiteral("Megszakítás…"));
        loader_->cancel();
    });
    // setModel gives the view its selection model, so this connection has to come after it.
    connect(tableView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &HistoryWindow::showChosenRow);
}

void HistoryWindow::showProgress(int reportsRead, int reportsTotal)
{
    // The first real total ends the busy display; a total of 0 would keep it, as Qt shows a bar
    // with the range 0 to 0 as busy.
    progress->setRange(0, reportsTotal);
    progress->setValue(reportsRead);
    statusLabel->setText(QStringLiteral("Jelentések olvasása: %1 / %2").arg(reportsRead).arg(reportsTotal));
}

void HistoryWindow::showTable()
{
    // Moves the table out of the loader; from here on the model holds it, and the chart and the
    // CSV read it from there.
    model_->setTable(loader_->takeTable());
    const HistoryTable& table = model_->table();
    progress->hide();
    cancelButton->hide();
    // No columns means that no report was found. The buttons stay disabled and the chart stays
    // empty.
    if (table.columns.empty()) {
        statusLabel->setText(QStringLiteral("Nincs fordulójelentés ehhez a karakterhez: %1").arg(toQString(code_)));
        return;
    }
    // Failed reports are counted too, only gaps are not. The money row is no item, hence the 1
    // taken off: 5 columns with one gap and 21 rows read as 4 reports and 20 items.
    const auto reports = std::count_if(table.columns.begin(), table.columns.end(),
                                       [](const HistoryColumn& column) { return column.kind != ColumnKind::gap; });
    statusLabel->setText(QStringLiteral("%1 jelentés, %2 tárgy").arg(reports).arg(table.rows.size() - 1));
    tableView->resizeColumnsToContents();
    copyButton->setEnabled(true);
    saveButton->setEnabled(true);
    // Row 0 of the filter, not of the model: the first line that the view shows.
    tableView->setCurrentIndex(filter_->index(0, 0));
    // Called directly as well, because currentChanged is not emitted if the filter already hides
    // every row. The chart then still gets its money line.
    showChosenRow();
}

void HistoryWindow::showStopped(const QString& status)
{
    progress->hide();
    cancelButton->hide();
    statusLabel->setText(status);
}

void HistoryWindow::showChosenRow()
{
    // The view's row depends on filter and sorting: its third line may be row 17 of the table.
    // Without a current cell the row is -1, and the chart shows the money alone.
    const QModelIndex current = filter_->mapToSource(tableView->currentIndex());
    chart->showRows(model_->table(), current.isValid() ? current.row() : -1);
}

QString HistoryWindow::selectionAsText() const
{
    // Cells by their place in the view: the lines top to bottom, the fields
    // left to right, an empty field where a cell between is not selected.
    std::map<int, std::map<int, QString>> cells;
    // Start values that any selected cell replaces. With nothing selected, cells stays empty, the
    // loop below does not run and the text is empty.
    int firstColumn = std::numeric_limits<int>::max();
    int lastColumn = -1;
    const QHeaderView& header = *tableView->horizontalHeader();
    for (const QModelIndex& index : tableView->selectionModel()->selectedIndexes()) {
        // The column's place on the screen, which differs from its number in the model once
        // columns have been moved.
        const int place = header.visualIndex(index.column());
        cells[index.row()][place] = index.data(Qt::EditRole).toString();
        firstColumn = std::min(firstColumn, place);
        lastColumn = std::max(lastColumn, place);
    }
    QString text;
    for (const auto& [row, fields] : cells) {
        // Every line covers the same span of places, so the columns line up when pasted. With
        // places 1 to 3 in the span, a line having only "a" at 1 and "b" at 3 gives "a", two tabs,
        // "b". Rows without a selected cell are left out.
        for (int place = firstColumn; place <= lastColumn; ++place) {
            if (place > firstColumn)
                text += QLatin1Char('\t');
            if (const auto field = fields.find(place); field != fields.end())
                text += field->second;
        }
        text += QLatin1Char('\n');
    }
    return text;
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tableView && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copySelection();
        // Returning true keeps the key from the view, whose own copy would otherwise overwrite the
        // clipboard with a single cell.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void HistoryWindow::copySelection() { QApplication::clipboard()->setText(selectionAsText()); }

void HistoryWindow::saveCsv()
{
    const QString suggested = QString::fromStdU16String(folder_.pathFor(code_ + "_tortenet.csv").u16string());
    const QString path = SaveDialogs::askSavePath(this, QStringLiteral("Történet mentése"), suggested,
                                                  QStringLiteral("CSV (*.csv)"));
    // An empty path means that no file was chosen, so nothing is written and no error is shown.
    if (path.isEmpty())
        return;
    // Taken from the model and not from the filter: the whole table is saved, whatever the view
    // hides and however it is sorted.
    const std::string csv = historyCsv(model_->table());
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed save leaves
    // an existing file as it was.
    QSaveFile file(path);
    // The steps run in order and stop at the first failure. A short write counts as one, and
    // commit has to succeed too, since only then does the file exist under its name.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()) ||
        !file.commit())
        MessageBoxes::showError(this, cannotCreateFileError(fromQString(path)).message());
}

} // namespace varnok
