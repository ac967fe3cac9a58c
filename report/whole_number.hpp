// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// 32-bit signed whole numbers as the program reads, writes and adds them.
namespace varnok {

// Reads text as a whole number: leading blanks (code 32 only) skipped, then
// exactly one of: "-" digits, "+" digits, digits, or "$", "x", "X", "0x", "0X"
// and up to 32 bits of hexadecimal digits (read as a bit pattern). A NUL ends
// the text. Throws the conversion error naming the whole text otherwise.
std::int32_t parseWholeNumber(std::string_view text);

// The same reading without the error: nothing when text is no whole number.
std::optional<std::int32_t> readWholeNumber(std::string_view text);

// An inventory's count of a name: its value read as a whole number, 0 when
// the value is empty (the inventory lacks the name). Throws the conversion
// error for any other value that is no whole number.
std::int32_t countOrZero(std::string_view value);

// Decimal digits, "-" in front when negative; "0" for zero.
std::string writeWholeNumber(std::int32_t number);

// The written number with blanks in front up to width; never cut.
std::string writeWholeNumberInField(std::int32_t number, int width);

// a + b and a - b; throw "Integer overflow" outside the 32-bit range.
std::int32_t checkedAdd(std::int32_t a, std::int32_t b);
std::int32_t checkedSubtract(std::int32_t a, std::int32_t b);

// A progress position: base plus done / total of share positions, rounded to
// the nearest whole number, an exact half to the even neighbour, added as a
// 64-bit number and checked to fit 32 bits ("Range check error" otherwise).
// The share is done / total times share as the 80-bit extended format of x87
// computes it, each of the two operations rounded to a 64-bit significand,
// the way the program has always moved its bar; at one exact half of a
// 35-position pass (59 / 70 of it) that lands just below the half. It is
// worked out in integers, so the bar moves alike with every compiler,
// whatever width its long double has. Needs 0 <= done, 0 < total, 0 <= share.
std::int32_t progressPosition(std::int32_t base, std::int32_t done, std::int32_t total, std::int32_t share);

} // namespace varnok
