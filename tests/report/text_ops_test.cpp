// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/text_ops.hpp"

#include <gtest/gtest.h>

namespace varnok {
namespace {

TEST(FirstPosition, FindsLeftmostFromOneAndZeroOtherwise)
{
    // Positions count from one, which leaves zero free to mean "not found"; an empty searched text
    // counts as not found, and case matters.
    EXPECT_EQ(firstPosition("bc", "abcbc"), 2);
    EXPECT_EQ(firstPosition("A", "abc"), 0);
    EXPECT_EQ(firstPosition("", "abc"), 0);
    EXPECT_EQ(firstPosition("a", ""), 0);
    EXPECT_EQ(firstPosition("abcd", "abc"), 0);
}

struct PieceCase {
    long long start;
    long long count;
    const char* expected;
    friend void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.start << "," << c.count; }
};

class PieceTest : public testing::TestWithParam<PieceCase> {};

TEST_P(PieceTest, OfAbcdef) { EXPECT_EQ(piece("abcdef", GetParam().start, GetParam().count), GetParam().expected); }

// A start below one is taken as one with the count unchanged, so -5 and 2 give "ab", not an empty
// text. A count past the end stops at the end, and a start past the end or a count below one gives
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, PieceTest,
                         testing::Values(PieceCase{0, 3, "abc"}, PieceCase{-5, 2, "ab"}, PieceCase{5, 10, "ef"},
                                         PieceCase{7, 1, ""}, PieceCase{2, -1, ""}, PieceCase{2, 0, ""},
                                         PieceCase{1, 255, "abcdef"}, PieceCase{6, 1, "f"}));

TEST(Piece, OfEmptyTextIsEmpty) { EXPECT_EQ(piece("", 1, 5), ""); }

struct DeleteCase {
    long long start;
    long long count;
    const char* expected;
    friend void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.start << "," << c.count; }
};

class DeletePieceTest : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeletePieceTest, OfAbcdef)
{
    std::string text = "abcdef";
    deletePiece(text, GetParam().start, GetParam().count);
    EXPECT_EQ(text, GetParam().expected);
}

// Unlike piece, a start of zero is not moved up to one: nothing is deleted. A count past the end
// deletes up to the end, so 5 and 255 leave "abcd".
INSTANTIATE_TEST_SUITE_P(Cases, DeletePieceTest,
                         testing::Values(DeleteCase{0, 2, "abcdef"}, DeleteCase{7, 1, "abcdef"},
                                         DeleteCase{2, 0, "abcdef"}, DeleteCase{2, -3, "abcdef"},
                                         DeleteCase{5, 255, "abcd"}, DeleteCase{2, 2, "adef"}, DeleteCase{1, 6, ""}));

TEST(ReplaceEvery, NeverOverlapsNorSearchesReplacements)
{
    // Four blanks are two pairs and become two blanks, which are not searched again; three are one
    // pair and a single blank, so two remain.
    EXPECT_EQ(replaceEvery("    ", "  ", " "), "  ");
    EXPECT_EQ(replaceEvery("   ", "  ", " "), "  ");
    // Searching the replacement again would never end here, as "aa" holds "a".
    EXPECT_EQ(replaceEvery("ab", "a", "aa"), "aab");
    EXPECT_EQ(replaceEvery("", "a", "b"), "");
    EXPECT_EQ(replaceEvery("abc", "", "x"), "abc");
    EXPECT_EQ(replaceEvery("a$b$", "$", ""), "ab");
    EXPECT_EQ(replaceEvery("Abc", "a", "x"), "Abc");
}

TEST(Trimmed, RemovesControlCharactersAndBlanksAtTheEndsOnly)
{
    EXPECT_EQ(trimmed("\t\r\n a b \x01\n"), "a b");
    EXPECT_EQ(trimmed("   "), "");
    EXPECT_EQ(trimmed("\xA0x\xA0"), "\xA0x\xA0"); // the no-break space stays
    // The length is given because the literal starts with a NUL, which would otherwise make the
    // text empty; NUL is trimmed like the other control characters.
    EXPECT_EQ(trimmed(std::string_view("\0a\0", 3)), "a");
}

} // namespace
} // namespace varnok
