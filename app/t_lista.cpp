/*
 * Builds a fixed-size window and starts comparisons of two turn reports from it. Choosing a
 * character writes its highest turn into the turn box; that box's change signal then fills in the
 * turn before it, and the button hands the character's code and the box's text to runComparison.
 * The text lists are shared state: FormCreate must make them before a handler dereferences them,
 * and FormClose frees them. Adapters that live for one call carry progress, listing and messages
 * back to the window.
 */
#include "app/t_lista.hpp"

#include "app/drop_down_list.hpp"
#include "app/message_boxes.hpp"
#include "app/push_button.hpp"
#include "app/qt_text.hpp"
#include "app/result_memo.hpp"
#include "app/spin_edit.hpp"
#include "app/window_adapters.hpp"
#include "compare/comparison_run.hpp"
#include "compare/kivon.hpp"
#include "inventory/kiszed.hpp"
#include "report/cp1250.hpp"
#include "report/error.hpp"
#include "report/turn_reports.hpp"
#include "report/whole_number.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace varnok {
namespace {

using namespace varnok::literals;

constexpr std::string_view turnsMustBeHere = "A fordulóknak a program könyvtárában kell lenniük!"_cp;
constexpr int fontPixelHeight = 11;

// The system's fixed-pitch font; when the font it names is not truly fixed
// pitch, the first installed family that is.
QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch())
        return font;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family))
            return QFont(family);
    // Reached when no installed family is fixed pitch; the system's choice then stands.
    return font;
}

// The asked-for family at the layout's pixel height, or the system's font of
// that kind when the family is not installed.
QFont layoutFont(const QString& family, QFontDatabase::SystemFont fallback)
{
    QFont font(family);
    font.setPixelSize(fontPixelHeight);
    if (!QFontInfo(font).exactMatch()) {
        font = fallback == QFontDatabase::FixedFont ? fixedPitchFont() : QFontDatabase::systemFont(fallback);
        // The replacement is a new font with a size of its own, so the pixel height has to be set
        // again.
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
QLabel* label(QWidget* parent, const char* name, std::string_view caption, QRect geometry)
{
    auto* created = place(new QLabel(toQString(caption), parent), name, QString(), geometry);
    // Must follow place(), whose setGeometry would otherwise put the layout's width and height
    // back; the position stays as given.
    created->adjustSize();
    return created;
}

} // namespace

TLista::TLista(ReportFolder folder, QWidget* parent) : QWidget(parent), folder_(std::move(folder))
{
    buildControls();
    // The controls and their connections must exist first, because FormCreate fills the list and
    // relies on the turn box's signal. An error here is shown, and construction still completes.
    dispatch([this] { FormCreate(); });
}

TLista::~TLista() = default;

void TLista::buildControls()
{
    setObjectName(QStringLiteral("Lista"));
    setWindowTitle(QApplication::applicationName());
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), QFontDatabase::GeneralFont));
    setFixedSize(507, 177);
    move(299, 232);

    Panel1 = place(new QFrame(this), "Panel1", QString(), QRect(0, 0, 507, 177));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    Karszam = place(new DropDownList(Panel1), "Karszam", toQString("Karakter"), QRect(64, 16, 97, 21));
    Label1 = label(Panel1, "Label1", "Karakter:", QRect(8, 20, 43, 13));
    Label2 = label(Panel1, "Label2", "Fordulók:"_cp, QRect(8, 52, 44, 13));
    fordszam = place(new SpinEdit(Panel1), "fordszam", toQString("Forduló"_cp), QRect(64, 48, 49, 22));
    Button1 = place(new PushButton(QStringLiteral("Mehet"), Panel1), "Button1", QStringLiteral("Mehet"),
                    QRect(8, 88, 153, 25));
    elozo = place(new QLineEdit(QStringLiteral("0"), Panel1), "elozo", toQString("Előző forduló"_cp),
                  QRect(128, 48, 33, 21));
    Label3 = label(Panel1, "Label3", "-", QRect(119, 52, 3, 13));
    eredm = place(new ResultMemo(Panel1), "eredm", toQString("Eredmény"_cp), QRect(176, 16, 321, 129));
    Progress = place(new QProgressBar(Panel1), "Progress", toQString("Haladás"_cp), QRect(8, 152, 489, 16));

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
    setTabOrder(Button1, elozo);
    setTabOrder(elozo, eredm);

    connect(Karszam, &DropDownList::changed, this, [this] { dispatch([this] { KarszamChange(); }); });
    // Dropping the list down also resets the turn box to the character's highest turn, so a turn
    // typed by hand is replaced even when the choice stays the same.
    connect(Karszam, &DropDownList::droppedDown, this, [this] { dispatch([this] { KarszamChange(); }); });
    connect(fordszam, &SpinEdit::textChanged, this, [this] { dispatch([this] { fordszamChange(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { dispatch([this] { Button1Click(); }); });
}

template <class Handler>
void TLista::dispatch(Handler handler)
{
    // Handlers are called from Qt's event loop, which exceptions must not cross. What a handler
    // did before it threw is not undone.
    try {
        handler();
    } catch (const Error& error) {
        MessageBoxes::showError(this, error.message());
    } catch (const std::exception& error) {
        MessageBoxes::showError(this, fromQString(QString::fromLocal8Bit(error.what())));
    }
}

// Gives the addresses of the members, not their values, so that FormCreate and FormClose can
// replace the pointers themselves. A new list must be added here too, or it stays null.
std::array<std::unique_ptr<TStringList>*, 10> TLista::allLists()
{
    return {&lastTurns, &prevReport, &curReport, &prevStart,   &prevEnd,
            &curStart,  &curEnd,     &heldLines, &changeLines, &resultLines};
}

void TLista::FormCreate()
{
    for (auto* list : allLists())
        *list = std::make_unique<TStringList>();

    scanTurnReports(folder_, *lastTurns);
    // Each item shows the converted text but carries the code's original bytes as its data;
    // KarszamChange and Button1Click read the data, so lookups never depend on converting the text
    // back.
    for (const std::string& code : codesOffered(*lastTurns))
        Karszam->addItem(toQString(code), QByteArray::fromStdString(code));

    if (Karszam->count() > 0) {
        Karszam->setChoiceSilently(0);
        KarszamChange();
        return;
    }
    MessageBoxes::showPlain(this, turnsMustBeHere);
    // Queued because the constructor may run before the event loop starts, when a direct quit()
    // does nothing; the queued call waits until the loop runs.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void TLista::KarszamChange()
{
    const std::string code = Karszam->currentData().toByteArray().toStdString();
    // A changed text fires fordszamChange through the signal: with 12 as the highest turn, the
    // turn box gets 12 and elozo 11.
    fordszam->setValue(highestTurn(*lastTurns, code));
}

// Text that does not read as a whole number counts as 0, so elozo then shows -1.
void TLista::fordszamChange() { elozo->setText(QString::number(checkedSubtract(fordszam->value(), 1))); }

void TLista::Button1Click()
{
    ProgressBarAdapter progress(*Progress);
    MemoAdapter memo(*eredm);
    PlainMessageAdapter messages(this);
    const ComparisonLists lists{*prevReport, *curReport, *prevStart,   *prevEnd,    *curStart,
                                *curEnd,     *heldLines, *changeLines, *resultLines};
    const std::string code = Karszam->currentData().toByteArray().toStdString();
    // The turn goes over as the text in the box, not as value(), so its reading is left to
    // runComparison. Errors pass up to dispatch.
    runComparison(folder_, code, fromQString(fordszam->text()), lists, progress, memo, messages);
}

void TLista::kiszed(TStringList& report, TStringList& startInventory, TStringList& endInventory)
{
    ProgressBarAdapter progress(*Progress);
    // The namespace is spelled out because the bare name would find this member function. The
    // scratch lists are the same ones Button1Click lends to runComparison, so their contents can't
    // be relied on across calls.
    varnok::kiszed(report, startInventory, endInventory, ExtractionScratch{*heldLines, *changeLines}, progress);
}

void TLista::kivon(const TStringList& minuend, const TStringList& subtracted, TStringList& result)
{
    ProgressBarAdapter progress(*Progress);
    varnok::kivon(minuend, subtracted, result, progress);
}

void TLista::FormClose()
{
    // Leaves each pointer null; KarszamChange and Button1Click dereference them and so belong
    // before this point.
    for (auto* list : allLists())
        list->reset();
}

void TLista::closeEvent(QCloseEvent* event)
{
    dispatch([this] { FormClose(); });
    // Outside the dispatched handler, so the window closes even if FormClose ends in an error that
    // dispatch shows.
    event->accept();
}

} // namespace varnok
