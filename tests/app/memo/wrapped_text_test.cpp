// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/memo/wrapped_text.hpp"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace varnok {

// Checks how WrappedText splits a text into lines and wraps each line into rows of a given width,
// and how it finds its way between the two. Most tests set a text and a column count, then compare
// rows, positions or the text after an edit with values worked out by hand. A position is a line
// and a column within that whole line, not within a row, so wrapping anew moves no position. This
// printer stands outside the unnamed namespace because GoogleTest finds it by argument-dependent
// lookup in the namespace of TextPosition.
void PrintTo(const TextPosition& position, std::ostream* os)
{
    *os << "{" << position.line << "," << position.column << "}";
}

namespace {

struct RowCountCase {
    int lineLength;
    int columns;
    int rows;
};

class RowsOfALine : public testing::TestWithParam<RowCountCase> {};

// A line of L characters without blanks in a view C characters wide takes
// ceil(L / C) rows, an empty line one.
TEST_P(RowsOfALine, AreItsLengthOverTheColumnsRoundedUp)
{
    WrappedText text;
    text.setText(QString(GetParam().lineLength, u'x'));
    text.setColumns(GetParam().columns);
    EXPECT_EQ(text.rowCount(), GetParam().rows);
}

// The lengths sit on both sides of a full row: 40 characters fill one row of 40, 41 need a second.
// The long line has 243,902 full rows of 41 characters, 9,999,982 in all, and the 18 left over
// take one more.
INSTANTIATE_TEST_SUITE_P(Lengths, RowsOfALine,
                         testing::Values(RowCountCase{0, 40, 1}, RowCountCase{1, 40, 1}, RowCountCase{40, 40, 1},
                                         RowCountCase{41, 40, 2}, RowCountCase{80, 40, 2},
                                         RowCountCase{10'000'000, 41, 243'903}, RowCountCase{5, 1, 5}));

TEST(WrappedText, TextRoundTripsThroughItsLines)
{
    WrappedText text;
    for (const QString& sample : {QString(), QString("a"), QString("a\n"), QString("\n\nb\n"), QString("ab\ncd")}) {
        text.setText(sample);
        EXPECT_EQ(text.text(), sample);
    }
    text.setText("    -1 kard\n");
    // A line break separates lines, so a text that ends in one has an empty last line; text()
    // relies on that line to give the final break back.
    EXPECT_EQ(text.lineCount(), 2);
    EXPECT_EQ(text.line(0), "    -1 kard");
    EXPECT_EQ(text.line(1), "");
    text.setLines({"    -1 kard", ""});
    EXPECT_EQ(text.text(), "    -1 kard\n");
    text.setLines({});
    EXPECT_EQ(text.text(), "");
    // Even without any lines given there is one row, so a cursor always has a row to stand on.
    EXPECT_EQ(text.rowCount(), 1);
}

TEST(WrappedText, RowsMapToTheirLinesAndBack)
{
    WrappedText text;
    text.setText("abcdefghij\n\nxyz");
    text.setColumns(4); // abcd efgh ij | (empty) | xyz
    ASSERT_EQ(text.rowCount(), 5);
    // Each entry is the line, the first column within that line, and the length. The empty line
    // still has a row, of length 0.
    const TextRow rows[] = {{0, 0, 4}, {0, 4, 4}, {0, 8, 2}, {1, 0, 0}, {2, 0, 3}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text.row(i).line, rows[i].line) << i;
        EXPECT_EQ(text.row(i).firstColumn, rows[i].firstColumn) << i;
        EXPECT_EQ(text.row(i).length, rows[i].length) << i;
    }
    EXPECT_EQ(text.rowOf({0, 3}), 0);
    EXPECT_EQ(text.rowOf({0, 4}), 1);  // at the wrap: the next row's start
    EXPECT_EQ(text.rowOf({0, 10}), 2); // the line's end
    EXPECT_EQ(text.rowOf({2, 3}), 4);
    // Row 1 starts at column 4 of its line, so column 2 of the row is column 6 of the line.
    EXPECT_EQ(text.positionInRow(1, 2), (TextPosition{0, 6}));
    // A column past the row's end is cut back to that end: row 2 starts at 8 and holds 2
    // characters, which gives 10.
    EXPECT_EQ(text.positionInRow(2, 99), (TextPosition{0, 10}));
    EXPECT_EQ(text.positionInRow(3, 5), (TextPosition{1, 0}));
}

struct WordWrapCase {
    const char* what;
    QString line;
    int columns;
    // The expected rows include the blanks that hang past the edge, so put together they give the
    // line again with nothing lost.
    QStringList rows;
};

void PrintTo(const WordWrapCase& wrap, std::ostream* os) { *os << wrap.what; }

class WordWrap : public testing::TestWithParam<WordWrapCase> {};

// Rows end after the last blank that lets them fit, blanks at the edge
// hanging past it; a word is broken only when it alone is longer than a row.
TEST_P(WordWrap, BreaksAtBlanksAsAWordWrappingTextBox)
{
    WrappedText text;
    text.setLines({GetParam().line});
    text.setColumns(GetParam().columns);
    QStringList rows;
    for (int i = 0; i < text.rowCount(); ++i) {
        const TextRow row = text.row(i);
        EXPECT_EQ(row.line, 0);
        // The length counts hanging blanks too, so a row's text can be longer than the column
        // count.
        rows << text.line(0).mid(row.firstColumn, row.length);
        // Each row's start shows on that row, and its positions map back to it.
        EXPECT_EQ(text.rowOf({0, row.firstColumn}), i);
        EXPECT_EQ(text.positionInRow(i, 0), (TextPosition{0, row.firstColumn}));
    }
    EXPECT_EQ(rows, GetParam().rows);
    // The line's end belongs to the last row, even where hanging blanks put it beyond the view's
    // width.
    EXPECT_EQ(text.rowOf(text.end()), text.rowCount() - 1);
}

// In the first case "   -15 " takes 7 of 10 columns and "arany" would need 12, so it moves down,
// where "arany (50)" fits exactly. In the second, "aa bb" fills all 5 columns and the blank hangs
// as a sixth character. The 7 letters of "bcdefgh" exceed a row of 4, so that word starts on a new
// row and is then cut into 4 and 3. A no-break space counts as part of its word, which is
// therefore cut by width.
INSTANTIATE_TEST_SUITE_P(
    Lines, WordWrap,
    testing::Values(WordWrapCase{"a listing line", "   -15 arany (50)", 10, {"   -15 ", "arany (50)"}},
                    WordWrapCase{"blanks at the edge hang", "aa bb cc", 5, {"aa bb ", "cc"}},
                    WordWrapCase{"a word longer than a row", "a bcdefgh", 4, {"a ", "bcde", "fgh"}},
                    WordWrapCase{"fits whole", "tárgy", 5, {"tárgy"}},
                    WordWrapCase{"the word moves whole", "     1 nagy tárgy", 14, {"     1 nagy ", "tárgy"}},
                    WordWrapCase{"a no-break space is no blank",
                                 QString("aa") + QChar(0xa0) + "bb",
                                 3,
                                 {QString("aa") + QChar(0xa0), "bb"}},
                    WordWrapCase{"trailing blanks", "ab   ", 2, {"ab   "}}));

TEST(WrappedText, EditsWrapTheChangedLinesAgain)
{
    WrappedText text;
    text.setText("aa bb\ncc");
    text.setColumns(3); // "aa " "bb" | "cc"
    EXPECT_EQ(text.rowCount(), 3);
    // Both the line the insertion lands in and the new line are wrapped: "cc dd" and "ee ff" take
    // two rows each, which with the first line's two makes 6.
    text.insert({1, 2}, " dd\nee ff");
    EXPECT_EQ(text.text(), "aa bb\ncc dd\nee ff");
    EXPECT_EQ(text.rowCount(), 6);
    EXPECT_EQ(text.row(3).firstColumn, 3); // "cc " "dd"
    EXPECT_EQ(text.row(5).line, 2);
    // Joins what is left of the first and third lines, "aa" and " ff", and drops the line between
    // them.
    text.remove({0, 2}, {2, 2});
    EXPECT_EQ(text.text(), "aa ff");
    EXPECT_EQ(text.rowCount(), 2);
    EXPECT_EQ(text.row(1).firstColumn, 3);
}

TEST(WrappedText, AnEndingLineOfExactlyFullRowsKeepsItsEndOnItsLastRow)
{
    WrappedText text;
    text.setText("abcdefgh");
    text.setColumns(4);
    EXPECT_EQ(text.rowCount(), 2);
    // A position at a wrap normally belongs to the next row, but after column 8 there is none, so
    // the end has to stay on row 1.
    EXPECT_EQ(text.rowOf(text.end()), 1);
}

TEST(WrappedText, InsertingAndRemovingRecountsTheRows)
{
    WrappedText text;
    text.setText("abcd\nef");
    text.setColumns(4);
    // insert() returns the position just after the new text, where a cursor would go on typing.
    EXPECT_EQ(text.insert({0, 2}, "XY"), (TextPosition{0, 4}));
    EXPECT_EQ(text.text(), "abXYcd\nef");
    EXPECT_EQ(text.rowCount(), 3);
    EXPECT_EQ(text.insert({1, 1}, "1\n22\n3"), (TextPosition{3, 1}));
    EXPECT_EQ(text.text(), "abXYcd\ne1\n22\n3f");
    EXPECT_EQ(text.rowCount(), 5);
    // The ends may come in either order; the earlier one is returned, as that is where the
    // remaining parts meet.
    EXPECT_EQ(text.remove({3, 1}, {0, 3}), (TextPosition{0, 3}));
    EXPECT_EQ(text.text(), "abXf");
    EXPECT_EQ(text.rowCount(), 1);
    // The end column is not included: columns 1 and 2 give "bX".
    EXPECT_EQ(text.textBetween({0, 1}, {0, 3}), "bX");
}

TEST(WrappedText, TextBetweenSpansLines)
{
    WrappedText text;
    text.setText("one\ntwo\nthree");
    EXPECT_EQ(text.textBetween({0, 1}, {2, 2}), "ne\ntwo\nth");
    EXPECT_EQ(text.textBetween({2, 2}, {0, 1}), "ne\ntwo\nth");
    // From the end of one line to the start of the next there is nothing but the line break.
    EXPECT_EQ(text.textBetween({1, 3}, {2, 0}), "\n");
}

TEST(WrappedText, CharactersAndWordsStepAcrossLineEnds)
{
    WrappedText text;
    text.setText("  -1 kard (5)\nx");
    // The first line is 13 characters long, so column 13 is its end, and the line break counts as
    // one step.
    EXPECT_EQ(text.nextCharacter({0, 13}), (TextPosition{1, 0}));
    EXPECT_EQ(text.previousCharacter({1, 0}), (TextPosition{0, 13}));
    // At either end of the text a step stays where it is.
    EXPECT_EQ(text.nextCharacter(text.end()), text.end());
    EXPECT_EQ(text.previousCharacter({0, 0}), (TextPosition{0, 0}));
    EXPECT_EQ(text.nextWord({0, 3}), (TextPosition{0, 5}));
    // From inside a word the step back goes to that word's own start, not to the word before.
    EXPECT_EQ(text.previousWord({0, 8}), (TextPosition{0, 5}));
    // The pair is the word's start and the column after its last letter: "kard" takes columns 5 to
    // 8, so it ends at 9.
    EXPECT_EQ(text.wordAt({0, 6}), std::make_pair(TextPosition{0, 5}, TextPosition{0, 9}));
    // The parenthesis is a word by itself, apart from the "5" that follows it.
    EXPECT_EQ(text.wordAt({0, 10}), std::make_pair(TextPosition{0, 10}, TextPosition{0, 11})); // "("
}

} // namespace
} // namespace varnok
