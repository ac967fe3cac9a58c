// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Text operations on code page 1250 text. Positions count from 1: the first
// byte of a text is at position 1. Every conversion to a C++ 0-based index
// happens in these functions and nowhere else.
namespace varnok {

// Position (from 1) of the leftmost occurrence of pattern in text; 0 when it
// does not occur, or when pattern or text is empty. Byte-exact, case-sensitive.
int firstPosition(std::string_view pattern, std::string_view text);

// At most count characters of text from position start (from 1). A start
// below 1 counts as 1 without shortening the count; a start past the end, a
// count of 0 or less, or an empty text give the empty text.
std::string_view piece(std::string_view text, long long start, long long count);

// Removes at most count characters from position start (from 1). Nothing
// happens for an empty text, a start below 1 or past the end, or a count of
// 0 or less.
void deletePiece(std::string& text, long long start, long long count);

// Every non-overlapping occurrence of pattern, found left to right, replaced;
// replacements are never searched again. An empty pattern changes nothing.
std::string replaceEvery(std::string_view text, std::string_view pattern, std::string_view replacement);

// Without leading and trailing bytes of code 0 to 32. Code 160 stays.
std::string_view trimmed(std::string_view text);

} // namespace varnok
