// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/spin_edit.hpp"
#include "app/typing.hpp"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace varnok {
namespace {

// Drives a shown, focused SpinEdit with key events, pastes and text set straight on its inner line
// edit, then reads back the text and the value. Keys and pastes pass a character filter, while
// text the program sets stands whatever it holds. The value is worked out from the text, so it has
// to cope with text that is no number.
class SpinEditTest : public testing::Test {
protected:
    SpinEdit edit;
    void SetUp() override
    {
        edit.show();
        edit.setFocus();
    }
};

TEST_F(SpinEditTest, StartsAtZero)
{
    EXPECT_EQ(edit.text(), "0");
    EXPECT_EQ(edit.value(), 0);
}

TEST_F(SpinEditTest, ValueIsTheTextsWholeNumberOrZero)
{
    // Text that is no whole number reads as 0, the lone sign and "1,5" included; "$1F" is read as
    // hexadecimal, 1 * 16 + 15 = 31.
    for (const auto& [text, value] : std::vector<std::pair<QString, int>>{
             {"12", 12}, {"-5", -5}, {"", 0}, {"-", 0}, {"+3", 3}, {"1,5", 0}, {"$1F", 31}}) {
        edit.findChild<QLineEdit*>()->setText(text);
        EXPECT_EQ(edit.value(), value) << text.toStdString();
    }
}

TEST_F(SpinEditTest, ChangeSignalOnEveryNewTextOnly)
{
    QSignalSpy changes(&edit, &SpinEdit::textChanged);
    edit.setValue(7);
    // Setting the value already shown emits nothing, so the count is still 1 before the typed 3
    // makes it 2.
    edit.setValue(7);
    EXPECT_EQ(changes.count(), 1);
    QTest::keyClicks(&edit, "3");
    EXPECT_EQ(edit.text(), "73");
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(SpinEditTest, OnlyNumberCharactersCanBeTyped)
{
    edit.findChild<QLineEdit*>()->clear();
    QTest::keyClicks(&edit, "1a-b+c2 x");
    EXPECT_EQ(edit.text(), "1-+2");
    // Return must leave the text alone, so the Backspace after it takes away the 2.
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "1-+");
}

struct EntryCase {
    const char* what;
    QString entered;
    bool pasted;
    QString result; // from "5", with the cursor at the end
};

// GoogleTest finds this by its name and parameter type and prints the case's description in a
// failure.
void PrintTo(const EntryCase& entry, std::ostream* os) { *os << entry.what; }

class EnteringInTheTurnBox : public SpinEditTest, public testing::WithParamInterface<EntryCase> {};

// Typing and pasting let in the same characters; anything else leaves the text as it was.
TEST_P(EnteringInTheTurnBox, LetsInOnlyAsciiDigitsSignsAndTheDecimalSeparator)
{
    edit.setValue(5);
    // What is let in then follows the 5: "70" gives "570".
    QTest::keyClick(&edit, Qt::Key_End);
    if (GetParam().pasted) {
        QGuiApplication::clipboard()->setText(GetParam().entered);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        test::typeText(&edit, GetParam().entered);
    }
    EXPECT_EQ(edit.text(), GetParam().result);
}

// Taken from the default locale, so the cases hold with a comma as well as a point.
const QString decimalPoint = QLocale().decimalPoint();

// Each typed key is judged alone, but a paste is taken or refused whole: "x7y" typed leaves "57",
// pasted it leaves "5".
INSTANTIATE_TEST_SUITE_P(
    TypedAndPasted, EnteringInTheTurnBox,
    testing::Values(EntryCase{"typed digits", "70", false, "570"}, EntryCase{"typed signs", "+-", false, "5+-"},
                    EntryCase{"typed decimal separator", decimalPoint, false, "5" + decimalPoint},
                    EntryCase{"typed Arabic-Indic three", "٣", false, "5"},
                    EntryCase{"typed full-width three", "３", false, "5"},
                    EntryCase{"typed letters between digits", "x7y", false, "57"},
                    EntryCase{"pasted digits", "12", true, "512"}, EntryCase{"pasted signed", "-3", true, "5-3"},
                    EntryCase{"pasted decimal", "1" + decimalPoint + "5", true, "51" + decimalPoint + "5"},
                    EntryCase{"pasted letters around a digit", "x7y", true, "5"},
                    EntryCase{"pasted Arabic-Indic three", "٣", true, "5"},
                    EntryCase{"pasted full-width three", "３", true, "5"},
                    EntryCase{"pasted with a blank", "7 ", true, "5"}));

TEST_F(SpinEditTest, ARefusedPasteKeepsTheSelectedText)
{
    edit.setValue(42);
    // A refused paste must not delete the selection it would have replaced. The 42 stays selected,
    // so the 7 pasted next replaces it and gives "7", not "427".
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("x");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "42");
    QGuiApplication::clipboard()->setText("7");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "7");
}

TEST_F(SpinEditTest, AnyTextTheProgramSetsStandsAndCanBeEdited)
{
    edit.findChild<QLineEdit*>()->setText("$1F");
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "0");
    EXPECT_EQ(edit.text(), "$1F0");
}

TEST_F(SpinEditTest, UpAndDownStepFromTheValueRead)
{
    // "abc" reads as 0, so Up gives 1, and two steps down pass zero to -1.
    edit.findChild<QLineEdit*>()->setText("abc");
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.text(), "1");
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), "-1");
    // The largest 32-bit int: a step up stays there instead of overflowing.
    edit.setValue(2147483647);
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.text(), "2147483647");
}

} // namespace
} // namespace varnok
