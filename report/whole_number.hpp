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

// Decimal digits, "-" in front when negative; "0" for zero.
std::string writeWholeNumber(std::int32_t number);

// The written number with blanks in front up to width; never cut.
std::string writeWholeNumberInField(std::int32_t number, int width);

// a + b and a - b; throw "Integer overflow" outside the 32-bit range.
std::int32_t checkedAdd(std::int32_t a, std::int32_t b);
std::int32_t checkedSubtract(std::int32_t a, std::int32_t b);

// Nearest whole number, an exact half to the even neighbour.
long long roundHalfEven(long double value);

// A progress position: base plus a rounded share, added as a 64-bit number
// and checked to fit 32 bits ("Range check error" otherwise).
std::int32_t progressPosition(std::int32_t base, long double share);

} // namespace varnok
