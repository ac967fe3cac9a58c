// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/message_boxes.hpp"
#include "app/controls/qt_text.hpp"
#include "report/cp1250.hpp"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace varnok {
namespace {

using namespace varnok::literals;

TEST(MessageBoxes, ErrorBoxAppliesThePeriodRuleAndShowsAccents)
{
    std::vector<std::pair<MessageBoxes::Kind, QString>> shown;
    // The hook receives the text in place of a box on the screen, so nothing has to press OK here.
    MessageBoxes::setTestHook([&](MessageBoxes::Kind kind, const QString& text) { shown.emplace_back(kind, text); });
    MessageBoxes::showError(nullptr, "Integer overflow");
    MessageBoxes::showError(nullptr, "List index out of bounds (3)");
    MessageBoxes::showPlain(nullptr, "Két egymást követő fordulóra van szükségem!"_cp);
    // The hook holds a reference to the local vector and outlives the call that set it. Left in
    // place, it would write to a dead object and keep the later tests from getting their real
    // boxes.
    MessageBoxes::setTestHook({});
    ASSERT_EQ(shown.size(), 3U);
    // An error that ends in a letter gets a full stop, one that ends in a bracket stays as it is,
    // and a plain message is shown unchanged.
    EXPECT_EQ(shown[0], std::make_pair(MessageBoxes::Kind::error, QString("Integer overflow.")));
    EXPECT_EQ(shown[1], std::make_pair(MessageBoxes::Kind::error, QString("List index out of bounds (3)")));
    EXPECT_EQ(shown[2],
              std::make_pair(MessageBoxes::Kind::plain, QString("Két egymást követő fordulóra van szükségem!")));
}

// An error's second line: the file, its line and the detail after a dash;
// the detail alone for an error that names no file.
TEST(MessageBoxes, ErrorBoxNamesTheFileAndTheDetailOnItsSecondLine)
{
    std::vector<QString> shown;
    MessageBoxes::setTestHook([&](MessageBoxes::Kind, const QString& text) { shown.push_back(text); });
    MessageBoxes::showError(nullptr, "List index out of bounds (0)", "ABCD_5.htm", 0, "üres, egy sora sincs."_cp);
    MessageBoxes::showError(nullptr, "'' is not a valid integer value", "ABCD_6.htm", 2);
    MessageBoxes::showError(nullptr, "Cannot create file ABCD_5-6.txt", {}, 0,
                            "A fájl nem menthető: /a/ABCD_5-6.txt – Ezen a néven mappa áll."_cp);
    MessageBoxes::setTestHook({});
    // The full stop belongs to the first line even when a second follows it.
    EXPECT_EQ(shown,
              (std::vector<QString>{
                  "List index out of bounds (0)\nFájl: ABCD_5.htm – üres, egy sora sincs.",
                  "'' is not a valid integer value.\nFájl: ABCD_6.htm, 2. sor",
                  "Cannot create file ABCD_5-6.txt.\nA fájl nem menthető: /a/ABCD_5-6.txt – Ezen a néven mappa áll.",
              }));
}

// A long path shows whole: it wraps after its folder separators (or, with
// none, anywhere), the box stays on the screen, and Ctrl+C copies the text
// as given.
TEST(MessageBoxes, LongPathsShowWholeAndCopyAsGiven)
{
    // The runs of 120 and 150 letters offer no place to wrap of their own, so only the separators
    // can keep the label from growing too wide.
    const QString path = "/home/jatekos/" + QString(120, u'a') + "/" + QString(150, u'b') + "/fordulok";
    const QString text = QString::fromUtf8("Ebben a mappában nincs fordulójelentés: ") + path;
    QWidget window;
    window.setGeometry(299, 232, 507, 177);
    window.show();
    QRect frame;
    QString labelText;
    int labelWidth = 0;
    int widestWord = 0;
    QTimer poll;
    // showPlain returns only once the box is closed, so the box has to be read and dismissed from
    // a timer that runs in its event loop. The timer must be started before the call, and ticks
    // that find no visible box do nothing.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        frame = box->frameGeometry();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        labelText = label->text();
        labelWidth = label->width();
        widestWord = label->minimumSizeHint().width();
        // Emptied first, so that what the clipboard holds afterwards can only come from this
        // Ctrl+C. The key must go out before the click that closes the box.
        QApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(50);
    MessageBoxes::showPlain(&window, fromQString(text));
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(window.screen()->availableGeometry().contains(frame));
    EXPECT_LE(widestWord, labelWidth); // nothing cut at the edge
    // U+200B is the zero-width space that marks where the path may wrap. It may stand in the
    // label, but the copied text below must be free of it, or a pasted path would not match the
    // folder.
    EXPECT_EQ(labelText.remove(QChar(0x200B)), text);
    EXPECT_EQ(QApplication::clipboard()->text(), text);
}

struct BoxCase {
    const char* what;
    // showError has several forms; this pointer type picks the one that takes just a window and a
    // text.
    void (*show)(QWidget* window, std::string_view text);
    std::string_view text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BoxCase's namespace; it
// puts the case's name in the output of a failure.
void PrintTo(const BoxCase& box, std::ostream* os) { *os << box.what; }

class ShownBox : public testing::TestWithParam<BoxCase> {};

// The real box, shown: a timer reads where it stands, then presses its OK.
TEST_P(ShownBox, StandsCentredOnTheWindowsScreenAtItsFinalSize)
{
    QWidget window;
    // The window's own centre lies near (552, 320), so a box centred on the window is told from
    // one centred on the screen wherever the screen's centre is elsewhere.
    window.setGeometry(299, 232, 507, 177);
    window.show();
    QRect shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Read before the click, since the box is closed after it. A rectangle still null after
        // the call means that no box was seen.
        shown = box->frameGeometry();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(50);
    GetParam().show(&window, GetParam().text);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.center(), window.screen()->availableGeometry().center())
        << "box at " << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
}

// The long text makes a larger box than the short ones, which shows whether the centring uses the
// size after layout.
INSTANTIATE_TEST_SUITE_P(Kinds, ShownBox,
                         testing::Values(BoxCase{"plain", &MessageBoxes::showPlain,
                                                 "Két egymást követő fordulóra van szükségem!"_cp},
                                         BoxCase{"plain long", &MessageBoxes::showPlain,
                                                 "A fordulóknak a program könyvtárában kell lenniük! "
                                                 "A fordulóknak a program könyvtárában kell lenniük! "
                                                 "A fordulóknak a program könyvtárában kell lenniük!"_cp},
                                         BoxCase{"error", &MessageBoxes::showError, "List index out of bounds (0)"}));

} // namespace
} // namespace varnok
