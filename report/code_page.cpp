// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/code_page.hpp"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

namespace varnok {
namespace {

// The UTF-16 unit of every byte. A byte the code page leaves undefined reads
// as the control character of its own number, as the converters of ICU and
// of Windows read it; it then converts back to itself.
constexpr std::array<char16_t, 256> unitOfByte = [] {
    std::array<char16_t, 256> units{};
    for (std::size_t byte = 0; byte < units.size(); ++byte) {
        // The table starts at byte 0x80, so lower bytes must not index it. They take 0 here, as an
        // undefined byte does, and 0 means that the byte's own number is the unit: 0x41 gives
        // U+0041, 0x80 gives U+20AC, 0x81 gives U+0081.
        const char32_t upper = byte < 0x80 ? 0 : cp1250UpperHalf[byte - 0x80];
        units[byte] = static_cast<char16_t>(upper != 0 ? upper : byte);
    }
    return units;
}();

// The byte of every UTF-16 unit the code page holds, the reverse of
// unitOfByte; 0 for every other unit but U+0000.
const std::array<unsigned char, 0x10000>& byteOfUnit()
{
    // Built once, at the first call, and only read afterwards; C++ makes that first initialization
    // safe between threads. The 64 KiB array is filled on the heap, not in a stack frame, and
    // make_unique zeroes it, so units that no byte maps to stay 0.
    static const auto table = [] {
        auto bytes = std::make_unique<std::array<unsigned char, 0x10000>>();
        for (std::size_t byte = 0; byte < unitOfByte.size(); ++byte)
            (*bytes)[unitOfByte[byte]] = static_cast<unsigned char>(byte);
        return bytes;
    }();
    return *table;
}

} // namespace

std::optional<std::u16string> utf8ToUtf16(std::u8string_view utf8Text)
{
    // UTF-16 never needs more units than UTF-8 has bytes (four bytes make at most two units), so
    // this buffer suffices without a measuring pass. The extra unit holds ICU's terminating zero.
    std::u16string utf16(utf8Text.size() + 1, u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(utf16.data(), static_cast<int32_t>(utf16.size()), &length, utf8Bytes(utf8Text).data(),
                         static_cast<int32_t>(utf8Text.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    utf16.resize(static_cast<std::size_t>(length));
    return utf16;
}

void cp1250ToUtf16(std::string_view cp1250Text, char16_t* out)
{
    // A plain char may be signed, so without the cast byte 0xE1 could become a negative index.
    for (std::size_t i = 0; i < cp1250Text.size(); ++i)
        out[i] = unitOfByte[static_cast<unsigned char>(cp1250Text[i])];
}

void cp1250ToUtf16(std::string_view cp1250Text, std::u16string& out)
{
    out.resize(cp1250Text.size());
    cp1250ToUtf16(cp1250Text, out.data());
}

std::u16string cp1250ToUtf16(std::string_view cp1250Text)
{
    std::u16string out;
    cp1250ToUtf16(cp1250Text, out);
    return out;
}

std::string cp1250FromUtf16(std::u16string_view utf16Text)
{
    const auto& bytes = byteOfUnit();
    std::string out;
    out.reserve(utf16Text.size());
    for (std::size_t i = 0; i < utf16Text.size(); ++i) {
        const char16_t unit = utf16Text[i];
        // A 0 in the table is a real byte only for U+0000. Since the table is asked first, the
        // soft hyphen U+00AD is kept as byte 0xAD, although it is default-ignorable.
        if (unit == 0 || bytes[unit] != 0) {
            out.push_back(static_cast<char>(bytes[unit]));
            continue;
        }
        char32_t codePoint = unit;
        // A surrogate pair is taken as one character, and the increment skips its trail unit, so
        // an emoji gives one "?" and not two. An unpaired surrogate keeps its own value and ends
        // as "?" below.
        if (U16_IS_LEAD(unit) && i + 1 < utf16Text.size() && U16_IS_TRAIL(utf16Text[i + 1]))
            codePoint = U16_GET_SUPPLEMENTARY(unit, utf16Text[++i]);
        if (!u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
            out.push_back('?');
    }
    return out;
}

std::u8string cp1250ToUtf8(std::string_view cp1250Text) { return utf8FromUtf16(cp1250ToUtf16(cp1250Text)); }

std::u8string utf8FromUtf16(std::u16string_view utf16)
{
    // Three bytes a unit is the worst case: a single unit, or the U+FFFD replacing it, takes at
    // most three, and a surrogate pair takes four for its two units.
    std::u8string out(utf16.size() * 3 + 1, u8'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    // A char may alias any object, so ICU writes the char8_t units as chars.
    u_strToUTF8WithSub(reinterpret_cast<char*>(out.data()), static_cast<int32_t>(out.size()), &length, utf16.data(),
                       static_cast<int32_t>(utf16.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status))
        throw std::runtime_error("text conversion to UTF-8 failed");
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string cp1250FromUtf8(std::u8string_view utf8Text)
{
    const auto utf16 = utf8ToUtf16(utf8Text);
    // Malformed input does not end here: it arrives as U+FFFD, which the code page lacks, and so
    // becomes "?".
    if (!utf16)
        throw std::runtime_error("text conversion from UTF-8 failed");
    return cp1250FromUtf16(*utf16);
}

std::optional<std::u8string> asUtf8(std::string_view bytes)
{
    if (!isValidUtf8(bytes))
        return std::nullopt;
    return std::u8string(bytes.begin(), bytes.end());
}

// A char may alias any object; the other way round (chars read as char8_t)
// it may not, which is why asUtf8 copies.
std::string_view utf8Bytes(std::u8string_view utf8Text)
{
    return {reinterpret_cast<const char*>(utf8Text.data()), utf8Text.size()};
}

std::optional<char> cp1250ByteOfCharacter(char32_t codePoint)
{
    // Must come before the lookup, whose table ends at U+FFFF.
    if (codePoint >= 0x10000)
        return std::nullopt;
    const unsigned char byte = byteOfUnit()[codePoint];
    if (byte == 0 && codePoint != 0)
        return std::nullopt;
    return static_cast<char>(byte);
}

bool isValidUtf8(std::string_view bytes)
{
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    // With no destination ICU only measures, and reports a buffer overflow for any text that isn't
    // empty. That is why the result tests for the two bad-character codes and not for failure in
    // general.
    u_strFromUTF8(nullptr, 0, &length, bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    return status != U_INVALID_CHAR_FOUND && status != U_ILLEGAL_CHAR_FOUND;
}

bool isCp1250Text(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return code < 0x80 || cp1250UpperHalf[code - 0x80] != 0;
    });
}

bool equalIgnoringCase(std::string_view cp1250Text, std::u8string_view utf8Text)
{
    const std::u16string left = cp1250ToUtf16(cp1250Text);
    const auto right = utf8ToUtf16(utf8Text);
    if (!right)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    // The comparison runs before status is read; a failed call may also return 0, so equality
    // needs both.
    return u_strCaseCompare(left.data(), static_cast<int32_t>(left.size()), right->data(),
                            static_cast<int32_t>(right->size()), U_FOLD_CASE_DEFAULT, &status) == 0 &&
           U_SUCCESS(status);
}

} // namespace varnok
