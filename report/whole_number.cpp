#include "report/whole_number.hpp"

#include "report/error.hpp"

#include <cfenv>
#include <cmath>
#include <limits>

namespace varnok {
namespace {

constexpr long long minInt = std::numeric_limits<std::int32_t>::min();
constexpr long long maxInt = std::numeric_limits<std::int32_t>::max();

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

std::string writeWholeNumber(std::int32_t number) { return std::to_string(number); }

std::string writeWholeNumberInField(std::int32_t number, int width)
{
    std::string written = writeWholeNumber(number);
    if (static_cast<int>(written.size()) < width)
        written.insert(0, static_cast<std::size_t>(width) - written.size(), ' ');
    return written;
}

std::int32_t checkedAdd(std::int32_t a, std::int32_t b)
{
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw integerOverflowError();
    return sum;
}

std::int32_t checkedSubtract(std::int32_t a, std::int32_t b)
{
    std::int32_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        throw integerOverflowError();
    return difference;
}

long long roundHalfEven(long double value)
{
    // The default floating-point environment rounds to nearest, ties to even.
    return std::llrintl(value);
}

std::int32_t progressPosition(std::int32_t base, long double share)
{
    const long long position = static_cast<long long>(base) + roundHalfEven(share);
    if (position < minInt || position > maxInt)
        throw rangeCheckError();
    return static_cast<std::int32_t>(position);
}

} // namespace varnok
