// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window/t_lista.hpp"

#include "app/controls/drop_down_list.hpp"
#include "app/controls/fixed_pitch_font.hpp"
#include "app/controls/keyboard_use.hpp"
#include "app/controls/message_boxes.hpp"
#include "app/controls/push_button.hpp"
#include "app/controls/qt_text.hpp"
#include "app/controls/spin_edit.hpp"
#include "app/desktop/about_box.hpp"
#include "app/desktop/folder_dialog.hpp"
#include "app/desktop/folder_drop.hpp"
#include "app/desktop/folder_names.hpp"
#include "app/desktop/remembered_settings.hpp"
#include "app/desktop/screen_fit.hpp"
#include "app/desktop/settled_reports.hpp"
#include "app/help/guide_window.hpp"
#include "app/history_window/history_windows.hpp"
#include "app/main_window/listing_freshness.hpp"
#include "app/main_window/window_adapters.hpp"
#include "app/memo/result_memo.hpp"
#include "app/memo/result_memo_accessible.hpp"
#include "app/party_window/party_window.hpp"
#include "app/party_window/party_windows.hpp"
#include "compare/comparison_run.hpp"
#include "report/cp1250.hpp"
#include "report/error.hpp"
#include "report/name_comparison.hpp"
#include "report/turn_reports.hpp"
#include "report/whole_number.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>

namespace varnok {
namespace {

using namespace varnok::literals;

constexpr int fontPixelHeight = 11;

// The layout's window size, the smallest it takes; the memo and the bar as
// the layout places them. Room beyond that size goes to the memo (width and
// height) and the bar (width; it keeps its distance from the bottom edge).
constexpr QSize layoutSize(507, 177);
constexpr QRect memoPlace(176, 16, 321, 129);
constexpr QRect progressPlace(8, 152, 489, 16);

// The asked-for family at the layout's pixel height, or the system's font of
// that kind when the family is not installed.
QFont layoutFont(const QString& family, QFontDatabase::SystemFont fallback)
{
    QFont font(family);
    font.setPixelSize(fontPixelHeight);
    if (!QFontInfo(font).exactMatch()) {
        font = fallback == QFontDatabase::FixedFont ? fixedPitchFont() : QFontDatabase::systemFont(fallback);
        font.setPixelSize(fontPixelHeight);
    }
    return font;
}

template <class Control>
Control* place(Control* control, const char* name, const QString& accessibleName, QRect geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setAccessibleName(accessibleName);
    control->setGeometry(geometry);
    return control;
}

// Labels size themselves to their caption, from the layout's position, so a
// fallback font wider than the one asked for does not cut the caption off.
QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* created = place(new QLabel(caption, parent), name, QString(), geometry);
    created->adjustSize();
    return created;
}

// An entry of the window's context menus; its shortcut works anywhere in the window.
template <class Run>
QAction* addEntry(QWidget& window, const QString& text, const QKeySequence& key, Run run)
{
    auto* entry = new QAction(text, &window);
    entry->setShortcut(key);
    QObject::connect(entry, &QAction::triggered, &window, run);
    window.addAction(entry);
    return entry;
}

bool sameLines(const TStringList& a, const TStringList& b)
{
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i)
        if (a.at(i) != b.at(i))
            return false;
    return true;
}

} // namespace

TLista::TLista(ReportFolder folder, QWidget* parent) : QWidget(parent), folder_(std::move(folder))
{
    useKeyboardConventions();
    buildControls();
    buildContextMenu();
    followFolder();
    dispatch([this] { FormCreate(); });
}

TLista::~TLista() = default;

std::string_view TLista::turnsMustBeHere() { return "A fordulóknak a program könyvtárában kell lenniük!"_cp; }

std::string TLista::noTurnsIn(const std::filesystem::path& folder)
{
    return std::string("Ebben a mappában nincs fordulójelentés: "_cp) +
           fromQString(QDir::toNativeSeparators(folderText(folder)));
}

void TLista::buildControls()
{
    setObjectName(QStringLiteral("Lista"));
    setWindowTitle(QApplication::applicationName());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), QFontDatabase::GeneralFont));
    setMinimumSize(layoutSize);
    resize(layoutSize);
    move(299, 232);

    Panel1 = place(new QFrame(this), "Panel1", QString(), QRect(QPoint(0, 0), layoutSize));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    Karszam = place(new DropDownList(Panel1), "Karszam", QStringLiteral("Karakter"), QRect(64, 16, 97, 21));
    Label1 = label(Panel1, "Label1", QStringLiteral("Karakter:"), QRect(8, 20, 43, 13));
    Label2 = label(Panel1, "Label2", QStringLiteral("Fordulók:"), QRect(8, 52, 44, 13));
    // scripts/windows-check.sh looks for the turn box's digits at this place.
    fordszam = place(new SpinEdit(Panel1), "fordszam", QStringLiteral("Forduló"), QRect(64, 48, 49, 22));
    Button1 = place(new PushButton(QStringLiteral("Mehet"), Panel1), "Button1", QStringLiteral("Mehet"),
                    QRect(8, 88, 153, 25));
    elozo = place(new QLineEdit(QStringLiteral("0"), Panel1), "elozo", QStringLiteral("Előző forduló"),
                  QRect(128, 48, 33, 21));
    Label3 = label(Panel1, "Label3", QStringLiteral("-"), QRect(119, 52, 3, 13));
    ResultMemoAccessible::install(); // before the memo exists, so screen readers meet it whole
    eredm = place(new ResultMemo(Panel1), "eredm", QStringLiteral("Eredmény"), memoPlace);
    Progress = place(new QProgressBar(Panel1), "Progress", QStringLiteral("Haladás"), progressPlace);
    historyButton = place(new PushButton(QStringLiteral("Történet…"), Panel1), "historyButton",
                          QStringLiteral("Történet"), QRect(8, 120, 74, 25));
    partyButton = place(new PushButton(QStringLiteral("Csapat…"), Panel1), "partyButton", QStringLiteral("Csapat"),
                        QRect(87, 120, 74, 25));

    Label1->setBuddy(Karszam);
    Label2->setBuddy(fordszam);
    elozo->setEnabled(false);
    eredm->setFont(layoutFont(QStringLiteral("Lucida Console"), QFontDatabase::FixedFont));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    Progress->setFocusPolicy(Qt::NoFocus);

    setTabOrder(Karszam, fordszam);
    setTabOrder(fordszam, Button1);
    setTabOrder(Button1, historyButton);
    setTabOrder(historyButton, partyButton);
    setTabOrder(partyButton, elozo);
    setTabOrder(elozo, eredm);
    historyButton->setAutoDefault(false);
    partyButton->setAutoDefault(false);

    connect(Karszam, &DropDownList::changed, this, [this] { dispatch([this] { KarszamChange(); }); });
    connect(Karszam, &DropDownList::droppedDown, this, [this] { dispatch([this] { KarszamChange(); }); });
    connect(fordszam, &SpinEdit::textChanged, this, [this] { dispatch([this] { fordszamChange(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { dispatch([this] { Button1Click(); }); });
    connect(Karszam, &DropDownList::changed, this, &TLista::forgetPairUnlessShown);
    connect(fordszam, &SpinEdit::textChanged, this, &TLista::forgetPairUnlessShown);

    if (const auto size = rememberedWindowSize())
        resize(size->expandedTo(layoutSize));
    fitToScreen(*this);

    // Enter in the turn box or on the character box runs "Mehet", as a
    // default button would.
    fordszam->installEventFilter(this);
    Karszam->installEventFilter(this);
}

bool TLista::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == fordszam || watched == Karszam) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!isKeyRepeat(*key)) // a held Enter runs "Mehet" once
                Button1->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The window's own entries, one line each, in the order the window's context
// menu and the memo's show them.
void TLista::buildContextMenu()
{
    setContextMenuPolicy(Qt::ActionsContextMenu);
    folderAction = addEntry(*this, QStringLiteral("Mappa választása…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                            [this] { dispatch([this] { chooseFolder(); }); });
    historyAction = addEntry(*this, QStringLiteral("Történet…"), QKeySequence(Qt::CTRL | Qt::Key_H),
                             [this] { openHistory(chosenCode()); });
    partyAction =
        addEntry(*this, QStringLiteral("Csapat…"), QKeySequence(Qt::CTRL | Qt::Key_M), [this] { openParty(); });
    guideAction = addGuideAction(this);
    aboutAction = addEntry(*this, QStringLiteral("Névjegy…"), QKeySequence(), [this] { openAboutBox(this); });
    connect(historyButton, &QPushButton::clicked, historyAction, &QAction::trigger);
    connect(partyButton, &QPushButton::clicked, partyAction, &QAction::trigger);
    eredm->showEntriesOf(this);

    // Ctrl+Q ends the program from any of its windows; no menu shows it.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setContext(Qt::ApplicationShortcut);
    connect(quit, &QShortcut::activated, this, [] { QApplication::closeAllWindows(); });
}

// The title names the folder, a drop opens another one, and reports changed
// in the folder, once quiet, rescan it and run again the listings made from
// them (first, so that the memo follows its pair before the turn box moves).
// A drop is taken up once the drag has ended, so that no message box opens
// in the middle of it.
void TLista::followFolder()
{
    watch_ = new SettledReports(this);
    freshness_ = new ListingFreshness(
        this, [this](const ListedPair& pair, MessageSink& messages) { return runPair(pair, messages); });
    connect(watch_, &SettledReports::settled, this, [this] {
        if (lastTurns)
            dispatch([this] { freshness_->recheck(folder_); });
        dispatch([this] { rescanFolder(); });
    });
    drop_ = new FolderDrop(this);
    drop_->watch(this);
    connect(
        drop_, &FolderDrop::dropped, this,
        [this](const QString& folder) { dispatch([this, folder] { openFolder(folderPath(folder)); }); },
        Qt::QueuedConnection);
    showFolder();
}

template <class Handler>
void TLista::dispatch(Handler handler)
{
    try {
        handler();
    } catch (const Error& error) {
        MessageBoxes::showError(this, error.message(), error.file(), error.line(), error.detail());
    } catch (const std::exception& error) {
        MessageBoxes::showError(this, fromQString(QString::fromLocal8Bit(error.what())));
    }
}

std::array<std::unique_ptr<TStringList>*, 10> TLista::allLists()
{
    return {&lastTurns, &prevReport, &curReport, &prevStart,   &prevEnd,
            &curStart,  &curEnd,     &heldLines, &changeLines, &resultLines};
}

void TLista::FormCreate()
{
    for (auto* list : allLists())
        *list = std::make_unique<TStringList>();

    tellStrayNames(scanTurnReports(folder_, *lastTurns));
    offerCodes({});
    if (Karszam->count() > 0) {
        KarszamChange();
        return;
    }
    MessageBoxes::showPlain(this, turnsMustBeHere());
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void TLista::KarszamChange()
{
    fordszam->setValue(highestTurn(*lastTurns, chosenCode()));
    offeredTurn_ = fordszam->text();
}

void TLista::fordszamChange() { elozo->setText(QString::number(checkedSubtract(fordszam->value(), 1))); }

void TLista::Button1Click()
{
    const ListedPair pair{chosenCode(), fromQString(fordszam->text())};
    PlainMessageAdapter messages(this);
    freshness_->noteRun(folder_, pair, [&] { return runPair(pair, messages); });
}

bool TLista::runPair(const ListedPair& pair, MessageSink& messages)
{
    ProgressBarAdapter progress(*Progress);
    bool listed = false;
    // The title names the pair only while the memo shows its listing and the
    // boxes show its pair (a run again follows a pair the boxes have left).
    MemoAdapter memo(*eredm, [this, &listed, shown = ShownPair{pair.code, toQString(pair.turnText)}](bool listing) {
        listed = listing;
        const bool inTheBoxes = shown.code == chosenCode() && shown.turnText == fordszam->text();
        shownPair_ = listing && inTheBoxes ? std::optional(shown) : std::nullopt;
        showTitle();
    });
    const ComparisonLists lists{*prevReport, *curReport, *prevStart,   *prevEnd,    *curStart,
                                *curEnd,     *heldLines, *changeLines, *resultLines};
    // The run works on its own copy of the folder and of its two inputs: a
    // folder chosen or rescanned meanwhile changes neither them nor its lists.
    const ReportFolder folder = folder_;
    runComparison(folder, pair.code, pair.turnText, lists, progress, memo, messages);
    return listed;
}

HistoryWindow* TLista::openHistory(const std::string& code) { return showHistoryWindow(*this, folder_, code); }

PartyWindow* TLista::openParty()
{
    PartyWindow* party = showPartyWindow(*this, folder_);
    connect(party, &PartyWindow::turnChosen, this, &TLista::chooseTurn, Qt::UniqueConnection);
    return party;
}

void TLista::chooseTurn(const std::string& code, std::int32_t turn)
{
    const int index = Karszam->findData(QByteArray::fromStdString(code));
    if (index < 0)
        return;
    Karszam->setChoiceSilently(index);
    fordszam->setValue(turn);
    offeredTurn_ = fordszam->text();
    forgetPairUnlessShown();
    activateWindow();
    raise();
}

void TLista::FormClose()
{
    for (auto* list : allLists())
        list->reset();
}

void TLista::closeEvent(QCloseEvent* event)
{
    rememberWindowSize(size());
    dispatch([this] { FormClose(); });
    watch_->stop();
    event->accept();
}

std::string TLista::chosenCode() const { return Karszam->currentData().toByteArray().toStdString(); }

bool TLista::offerCodes(std::string_view keepCode)
{
    const QSignalBlocker silence(Karszam);
    Karszam->clear();
    int keep = -1;
    for (const std::string& code : codesOffered(*lastTurns)) {
        if (keep < 0 && compareNames(code, keepCode) == 0)
            keep = Karszam->count();
        Karszam->addItem(toQString(code), QByteArray::fromStdString(code));
    }
    if (Karszam->count() > 0)
        Karszam->setChoiceSilently(std::max(keep, 0));
    return keep >= 0;
}

void TLista::resizeEvent(QResizeEvent* /*event*/)
{
    const QSize extra = size() - layoutSize;
    Panel1->setGeometry(rect());
    eredm->setGeometry(memoPlace.adjusted(0, 0, extra.width(), extra.height()));
    Progress->setGeometry(progressPlace.translated(0, extra.height()).adjusted(0, 0, extra.width(), 0));
}

void TLista::showFolder()
{
    showTitle();
    watch_->watch(folder_.directory());
}

// "Varnok – ~/fordulok", or "Varnok – TARK 12–13 – ~/fordulok" while the memo
// shows the listing of that pair.
void TLista::showTitle()
{
    QString title = QApplication::applicationName();
    if (shownPair_) {
        const std::int64_t turn = turnBoxValue(fromQString(shownPair_->turnText));
        title += QStringLiteral(" – %1 %2–%3").arg(toQString(shownPair_->code)).arg(turn - 1).arg(turn);
    }
    title += QStringLiteral(" – ") + folderTitle(folder_.directory());
    setWindowTitle(title);
}

void TLista::forgetPairUnlessShown()
{
    if (shownPair_ && (shownPair_->code != chosenCode() || shownPair_->turnText != fordszam->text())) {
        shownPair_.reset();
        showTitle();
    }
}

void TLista::chooseFolder()
{
    const QString chosen = FolderDialog::choose(this, folderText(folder_.directory()));
    if (!chosen.isEmpty())
        openFolder(folderPath(chosen));
}

// Scans the folder as the start does; one without reports is refused and the
// open folder stays.
void TLista::openFolder(const std::filesystem::path& directory)
{
    if (!lastTurns)
        return; // closed
    ReportFolder chosen(directory);
    TStringList scanned;
    const std::vector<std::string> strayNames = scanTurnReports(chosen, scanned);
    if (scanned.count() == 0) {
        MessageBoxes::showPlain(this, noTurnsIn(directory));
        showStrayNames(strayNames);
        return;
    }
    folder_ = std::move(chosen);
    toldStrayNames_.clear();
    tellStrayNames(strayNames);
    *lastTurns = std::move(scanned);
    closeHistoryWindowsOutside(*this, folder_);
    closePartyWindowsOutside(*this, folder_);
    freshness_->forgetAll();
    // The listing belongs to the folder left.
    eredm->setPlainText(QString());
    shownPair_.reset();
    offerCodes({});
    KarszamChange();
    showFolder();
    rememberFolder(folderText(folder_.directory()));
}

// Offers the codes of the folder as it is now. Unlike the start's scan, this
// refills lastTurns while the window is open. The chosen code stays chosen,
// and the turn box follows its highest turn unless the user typed another.
void TLista::rescanFolder()
{
    if (!lastTurns)
        return; // closed
    TStringList scanned;
    tellStrayNames(scanTurnReports(folder_, scanned));
    if (sameLines(scanned, *lastTurns))
        return;
    const std::string chosen = chosenCode();
    const bool turnAsOffered = fordszam->text() == offeredTurn_;
    *lastTurns = std::move(scanned);
    const bool keptChoice = offerCodes(chosen);
    if (Karszam->count() > 0 && (!keptChoice || turnAsOffered))
        KarszamChange();
}

void TLista::tellStrayNames(const std::vector<std::string>& strayNames)
{
    std::vector<std::string> untold;
    for (const std::string& name : strayNames)
        if (!toldStrayNames_.contains(name))
            untold.push_back(name);
    // A name gone from the folder is told again should it come back.
    toldStrayNames_ = std::set<std::string>(strayNames.begin(), strayNames.end());
    showStrayNames(untold);
}

void TLista::showStrayNames(const std::vector<std::string>& strayNames)
{
    // After the scan's handler: a box's event loop never runs inside a scan.
    for (const std::string& name : strayNames)
        QMetaObject::invokeMethod(
            this,
            [this, error = strayNameError(name)] {
                MessageBoxes::showError(this, error.message(), error.file(), error.line(), error.detail());
            },
            Qt::QueuedConnection);
}

} // namespace varnok
