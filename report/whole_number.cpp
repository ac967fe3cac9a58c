// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/whole_number.hpp"

#include "report/error.hpp"

#include <algorithm>
#include <limits>

namespace varnok {
namespace {

constexpr std::int64_t minInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t maxInt = std::numeric_limits<std::int32_t>::max();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> readHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    unsigned long long value = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
        if (value > 0xFFFFFFFFULL)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> readDecimal(std::string_view digits, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    long long value = 0;
    for (const char c : digits) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > maxInt + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < minInt || value > maxInt)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> readNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    switch (text.front()) {
    case '-':
        return readDecimal(text.substr(1), true);
    case '+':
        return readDecimal(text.substr(1), false);
    case '$':
    case 'x':
    case 'X':
        return readHex(text.substr(1));
    default:
        break;
    }
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return readHex(text.substr(2));
    return readDecimal(text, false);
}

// Both operands fit 32 bits, so their sum or difference fits 64 without
// overflow; it is then checked against the 32-bit range.
std::int32_t fitsInt32OrThrow(std::int64_t result)
{
    if (result < minInt || result > maxInt)
        throw integerOverflowError();
    return static_cast<std::int32_t>(result);
}

// A positive number as the x87 extended format holds it: significand times
// two to the power exponent, the significand's top bit set.
struct Extended {
    std::uint64_t significand;
    int exponent;
};

constexpr std::uint64_t topBit = std::uint64_t{1} << 63;
constexpr std::uint64_t low32Bits = 0xFFFFFFFFU;

int bitLength(std::uint64_t n)
{
    int length = 0;
    for (; n != 0; n >>= 1)
        ++length;
    return length;
}

// Rounding to nearest, an exact half to the even neighbour: whether the
// significand goes up, given what was dropped from it and what half of that
// place is.
bool roundsUp(std::uint64_t significand, std::uint64_t dropped, std::uint64_t half)
{
    return dropped > half || (dropped == half && (significand & 1U) != 0);
}

Extended roundedUp(Extended x, bool up)
{
    if (!up)
        return x;
    if (++x.significand == 0)
        return {topBit, x.exponent + 1}; // 2^64
    return x;
}

// a / b rounded to a 64-bit significand; 0 < a, b < 2^32.
Extended quotient(std::uint64_t a, std::uint64_t b)
{
    // The shift that puts floor(a * 2^shift / b) in [2^63, 2^64).
    const int lengthA = bitLength(a);
    const int lengthB = bitLength(b);
    const bool aligned = lengthB >= lengthA ? (a << (lengthB - lengthA)) >= b : a >= (b << (lengthA - lengthB));
    const int shift = 63 + lengthB - lengthA + (aligned ? 0 : 1);
    // Long division, up to 32 bits of the quotient at a time.
    std::uint64_t q = a / b;
    std::uint64_t r = a % b;
    for (int left = shift; left > 0;) {
        const int bits = std::min(left, 32);
        r <<= bits;
        q = (q << bits) | (r / b);
        r %= b;
        left -= bits;
    }
    return roundedUp({q, -shift}, roundsUp(q, 2 * r, b));
}

// x * k rounded to a 64-bit significand; 0 < k < 2^32.
Extended product(Extended x, std::uint64_t k)
{
    // The product is high * 2^32 + low, high at least 2^31.
    const std::uint64_t lowTimesK = (x.significand & low32Bits) * k;
    const std::uint64_t high = (x.significand >> 32) * k + (lowTimesK >> 32);
    const std::uint64_t low = lowTimesK & low32Bits;
    const int drop = bitLength(high) - 32;
    const std::uint64_t significand = (high << (32 - drop)) | (low >> drop);
    if (drop == 0)
        return {significand, x.exponent};
    const std::uint64_t dropped = low & ((std::uint64_t{1} << drop) - 1);
    return roundedUp({significand, x.exponent + drop}, roundsUp(significand, dropped, std::uint64_t{1} << (drop - 1)));
}

// x rounded to a whole number, an exact half to the even neighbour; x < 2^62.
std::int64_t roundHalfEven(Extended x)
{
    const int fractionBits = -x.exponent; // at least 2, since x < 2^62
    if (fractionBits > 64)
        return 0; // below one half
    if (fractionBits == 64)
        return x.significand > topBit ? 1 : 0; // one half exactly goes to 0
    const std::uint64_t whole = x.significand >> fractionBits;
    const std::uint64_t fraction = x.significand & ((std::uint64_t{1} << fractionBits) - 1);
    return static_cast<std::int64_t>(whole +
                                     (roundsUp(whole, fraction, std::uint64_t{1} << (fractionBits - 1)) ? 1 : 0));
}

// done / total * share rounded as the extended format rounds it. Unless the
// exact value is a half, it lies at least 1 / (2 total) from every half,
// farther than the extended format's two roundings can move it (done * share
// < 2^62), so the exact rounding gives the same; only an exact half needs
// the extended format's steps worked out.
std::int64_t roundedShare(std::int32_t done, std::int32_t total, std::int32_t share)
{
    const std::int64_t numerator = std::int64_t{done} * share;
    const std::int64_t whole = numerator / total;
    const std::int64_t twiceRest = 2 * (numerator % total);
    if (twiceRest != total)
        return whole + (twiceRest > total ? 1 : 0);
    return roundHalfEven(product(quotient(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total)),
                                 static_cast<std::uint64_t>(share)));
}

} // namespace

std::optional<std::int32_t> readWholeNumber(std::string_view text)
{
    return readNumber(text.substr(0, text.find('\0')));
}

std::int32_t parseWholeNumber(std::string_view text)
{
    if (const auto number = readWholeNumber(text))
        return *number;
    throw conversionError(text);
}

std::int32_t countOrZero(std::string_view value) { return value.empty() ? 0 : parseWholeNumber(value); }

std::string writeWholeNumber(std::int32_t number) { return std::to_string(number); }

std::string writeWholeNumberInField(std::int32_t number, int width)
{
    std::string written = writeWholeNumber(number);
    if (static_cast<int>(written.size()) < width)
        written.insert(0, static_cast<std::size_t>(width) - written.size(), ' ');
    return written;
}

std::int32_t checkedAdd(std::int32_t a, std::int32_t b) { return fitsInt32OrThrow(std::int64_t{a} + b); }

std::int32_t checkedSubtract(std::int32_t a, std::int32_t b) { return fitsInt32OrThrow(std::int64_t{a} - b); }

std::int32_t progressPosition(std::int32_t base, std::int32_t done, std::int32_t total, std::int32_t share)
{
    const std::int64_t position = std::int64_t{base} + roundedShare(done, total, share);
    if (position < minInt || position > maxInt)
        throw rangeCheckError();
    return static_cast<std::int32_t>(position);
}

} // namespace varnok
