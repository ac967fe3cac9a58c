// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/memo/result_memo.hpp"
#include "app/typing.hpp"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QScrollBar>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

namespace varnok {
namespace {

// The memo at the window's size, in a fixed-pitch font, with the focus.
class Memo : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so text, cursor and undo history never carry
    // over from one test to the next.
    ResultMemo memo;
    void SetUp() override
    {
        // pointAt() multiplies a column by the width of "0", which finds the right character only
        // if all characters are equally wide.
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(11);
        memo.setFont(font);
        memo.resize(321, 129);
        memo.show();
        memo.activateWindow();
        // The tests send keys straight to the memo, but activation and focus put it in the state
        // it has while a user types.
        memo.setFocus();
        // A fatal failure in SetUp() keeps the test body from running, so no test clicks or types
        // into a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    }

    // The viewport point just after the left edge of the character at row, column of the view.
    QPoint pointAt(int row, int column) const
    {
        // Both axes start 4 pixels in, and the row height is rounded up to whole pixels. With a
        // character width of 6.6 and a height of 13, row 1, column 7 gives x = ceil(4 + 46.2) + 1
        // = 52 and y = 4 + 13 + 6 = 23: just inside the character, halfway down its row. Rows
        // count from the top of the view, so a scrolled memo shifts what they mean.
        const QFontMetricsF metrics(memo.font());
        const int height = qCeil(metrics.height());
        return {qCeil(4 + column * metrics.horizontalAdvance(QLatin1Char('0'))) + 1, 4 + row * height + height / 2};
    }
};

TEST_F(Memo, ShowsOnlyAVerticalScrollBar)
{
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A bar that is always there cannot change the wrap width by coming and going as the text
    // grows.
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(Memo, LongLinesWrapAtTheViewsWidth)
{
    const int columns = memo.columns();
    ASSERT_GT(columns, 30); // 321 pixels hold some forty characters of an 11 pixel font
    memo.setPlainText(QString(2 * columns + 1, u'k') + "\nrövid\n");
    // Two full rows and one character make 3 rows, "rövid" makes 1, and the empty line after the
    // last line break makes 1 more.
    EXPECT_EQ(memo.rowCount(), 3 + 1 + 1);
    memo.setPlainText(QString(100 * columns, u'k'));
    // A line that fills its rows exactly gets no empty row after them.
    EXPECT_EQ(memo.rowCount(), 100);
    // The scroll bar reaches the last row.
    EXPECT_EQ(memo.verticalScrollBar()->maximum() + memo.verticalScrollBar()->pageStep(), memo.rowCount());
}

// A long name wraps at its spaces, as a word-wrapping text box wraps it; a
// click on a row's start finds the word that starts it.
TEST_F(Memo, LongNamesWrapAtSpaces)
{
    QString name;
    while (name.size() < 286)
        name += QString::fromUtf8("aranyozott tárgy ");
    const QString line = "     1 " + name.left(286);
    memo.setPlainText(line + "\n");
    const WrappedText& text = memo.wrappedText();
    // The checks below use row 2 and need several wrapped rows to loop over.
    ASSERT_GT(text.rowCount(), 4); // some forty characters a row
    // Row 0 has no character before it to look at, and the last row is the empty line after the
    // line break, so both are left out.
    for (int index = 1; index < text.rowCount() - 1; ++index) {
        const TextRow row = text.row(index);
        ASSERT_EQ(row.line, 0);
        EXPECT_EQ(line[row.firstColumn - 1], u' ') << index; // no word cut ("tár|gy")
        EXPECT_NE(line[row.firstColumn], u' ') << index;
        // The blank a row breaks at may hang past the edge, so only the trimmed text has to fit
        // the width.
        EXPECT_LE(QStringView(line).mid(row.firstColumn, row.length).trimmed().size(), memo.columns()) << index;
    }
    QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, pointAt(2, 0));
    EXPECT_EQ(memo.cursorPosition(), (TextPosition{0, text.row(2).firstColumn}));
}

TEST_F(Memo, NewTextStartsAtTheTopWithNothingSelected)
{
    memo.setPlainText(QString(500, u'\n'));
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    // Without a scrolled view to begin with, the check for row 0 below would prove nothing.
    ASSERT_GT(memo.firstVisibleRow(), 0);
    memo.setPlainText("    -1 kard\n");
    EXPECT_EQ(memo.firstVisibleRow(), 0);
    EXPECT_EQ(memo.selectedText(), "");
    EXPECT_EQ(memo.toPlainText(), "    -1 kard\n");
}

TEST_F(Memo, KeyboardSelectsAndCopies)
{
    memo.setPlainText("    -1 kard\n     4 nyílvessző\n");
    QTest::keyClick(&memo, Qt::Key_Down);
    // From column 0 of the second line the first word step reaches the "4" in column 5, the next
    // one the name in column 7.
    QTest::keyClick(&memo, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(memo.selectedText(), "nyílvessző");
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "nyílvessző");
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(memo.selectedText(), memo.toPlainText());
}

TEST_F(Memo, TextCanBeEdited)
{
    memo.setPlainText("    -1 kard\n");
    // End stops before the line break, so the typed letters join "kard" and not the next line.
    QTest::keyClick(&memo, Qt::Key_End);
    QTest::keyClicks(&memo, "ok");
    QTest::keyClick(&memo, Qt::Key_Backspace);
    QTest::keyClick(&memo, Qt::Key_Return);
    test::typeText(&memo, "új");
    // Return has split the line, so Home goes to the start of the new line and Delete takes the
    // "ú", leaving "j".
    QTest::keyClick(&memo, Qt::Key_Home);
    QTest::keyClick(&memo, Qt::Key_Delete);
    EXPECT_EQ(memo.toPlainText(), "    -1 kardo\nj\n");
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selection, here the whole text.
    QTest::keyClicks(&memo, "x");
    EXPECT_EQ(memo.toPlainText(), "x");
}

TEST_F(Memo, ControlKeysTypeNothingButAltGrAsCtrlAltTypes)
{
    memo.setPlainText("");
    // The event carries the text "b", so the memo has to look at the modifier and not just at
    // whether there is text to insert.
    QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_B, QStringLiteral("b"), Qt::ControlModifier);
    // With Alt held as well, the V key must type its character and not paste.
    QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_V, QStringLiteral("@"), Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(memo.toPlainText(), "@");
}

TEST_F(Memo, EditsAreUndoneAndRedoneInTurn)
{
    memo.setPlainText("    -1 kard\n");
    QTest::keyClick(&memo, Qt::Key_End);
    // Each typed letter is an undo step of its own: with the deletion below there are three edits
    // to take back.
    QTest::keyClicks(&memo, "ok");
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_Delete);
    ASSERT_EQ(memo.toPlainText(), "");
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo.toPlainText(), "    -1 kardok\n");
    // Undoing the deletion brings back the selection along with the text.
    EXPECT_EQ(memo.selectedText(), "    -1 kardok\n");
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier); // nothing more to undo
    EXPECT_EQ(memo.toPlainText(), "    -1 kard\n");
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(memo.toPlainText(), "    -1 kardo\n");
    // These two redo the "k" and then the deletion, which leaves the memo empty again.
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(memo.toPlainText(), "");
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo.toPlainText(), "    -1 kardok\n");
    memo.setPlainText("new");
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier); // a new listing forgets the edits
    EXPECT_EQ(memo.toPlainText(), "new");
}

TEST_F(Memo, PasteReplacesTheSelectionAndCutTakesItOut)
{
    memo.setPlainText("abc def");
    // The clipboard's CR LF must arrive as a single line break, as the text after the paste shows.
    QGuiApplication::clipboard()->setText("1\r\n2");
    QTest::keyClick(&memo, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo.toPlainText(), "1\n2bc def");
    // The cursor stands after the pasted "2", so this selects "bc def".
    QTest::keyClick(&memo, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(&memo, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(memo.toPlainText(), "1\n2");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "bc def");
}

TEST_F(Memo, UpAndDownMoveByWrappedRows)
{
    const int columns = memo.columns();
    memo.setPlainText(QString(columns, u'a') + QString(columns, u'b') + "\nc");
    QTest::keyClick(&memo, Qt::Key_Right);
    // Down keeps the column within the row: with 40 columns the cursor goes from column 1 to
    // column 41 of the same line, and the selection is 39 "a" and one "b".
    QTest::keyClick(&memo, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(memo.selectedText(), QString(columns - 1, u'a') + "b");
    QTest::keyClick(&memo, Qt::Key_Down, Qt::ShiftModifier);
    // The second step leaves the wrapped line for the next one and again lands at column 1, which
    // is behind the "c".
    EXPECT_EQ(memo.selectedText().right(3), "b\nc");
}

TEST_F(Memo, MouseDragSelectsAcrossRowsAndDoubleClickSelectsAWord)
{
    memo.setPlainText("    -1 kard\n     4 nyílvessző\n");
    // Column 7 is where the name starts on both lines, so the drag takes "kard", the line break
    // and the second line's first 7 characters.
    QTest::mousePress(memo.viewport(), Qt::LeftButton, {}, pointAt(0, 7));
    QTest::mouseMove(memo.viewport(), pointAt(1, 7));
    QTest::mouseRelease(memo.viewport(), Qt::LeftButton, {}, pointAt(1, 7));
    EXPECT_EQ(memo.selectedText(), "kard\n     4 ");
    QTest::mouseDClick(memo.viewport(), Qt::LeftButton, {}, pointAt(1, 9));
    EXPECT_EQ(memo.selectedText(), "nyílvessző");
}

TEST_F(Memo, MiddleClickPastesTheSelection)
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "the platform " << QGuiApplication::platformName().toStdString()
                     << " has no selection clipboard";
    memo.setPlainText("kard");
    // Only the selection clipboard is filled here, and the paste goes in where the click lands,
    // before "kard".
    QGuiApplication::clipboard()->setText("nagy ", QClipboard::Selection);
    QTest::mouseClick(memo.viewport(), Qt::MiddleButton, {}, pointAt(0, 0));
    EXPECT_EQ(memo.toPlainText(), "nagy kard");
}

TEST_F(Memo, MovingTheCursorKeepsItInView)
{
    memo.setPlainText(QString(1000, u'\n'));
    QTest::keyClick(&memo, Qt::Key_PageDown);
    EXPECT_GT(memo.firstVisibleRow(), 0);
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    // The scroll bar counts in rows, so its maximum is the first visible row when the view is at
    // the very end.
    EXPECT_EQ(memo.firstVisibleRow(), memo.verticalScrollBar()->maximum());
    QTest::keyClick(&memo, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(memo.firstVisibleRow(), 0);
}

} // namespace
} // namespace varnok
