/*
 * Pins down how the number box reads its text as a value, and how keys and setValue() change that
 * text. Some tests write through the inner line edit, which lets in texts that could not be typed.
 */
#include "app/spin_edit.hpp"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace varnok {
namespace {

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
    // A text that is not wholly a number counts as 0, so "1,5" does not give 1; "$1F" is read as
    // hexadecimal, 1 * 16 + 15.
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
    QTest::keyClick(&edit, Qt::Key_Return);
    // Editing keys must get past the filter on characters.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "1-+");
}

TEST_F(SpinEditTest, UpAndDownStepFromTheValueRead)
{
    // "abc" reads as 0, so Up gives 1.
    edit.findChild<QLineEdit*>()->setText("abc");
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.text(), "1");
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), "-1");
    // The largest 32-bit int: Up must stay there and not wrap round.
    edit.setValue(2147483647);
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.text(), "2147483647");
}

} // namespace
} // namespace varnok
