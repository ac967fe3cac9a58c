// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Code page 1250 (Central European), the program's text encoding, and the
// conversions at the program's boundaries: program text to and from UTF-16
// (the window, ICU) and UTF-8 (file names on disk, the history's CSV). Program
// text is std::string; UTF-8 is std::u8string, so that one cannot be passed
// for the other. A character that code page 1250 cannot hold becomes "?".
// File contents are converted at one place only, where a report saved in
// UTF-8 is loaded (report_load.hpp). Both directions, and the compile-time
// literals of cp1250.hpp, are built from the one table below.
namespace varnok {

// Unicode code point of each byte 0x80..0xFF; 0 where the code page leaves
// the byte undefined. Bytes below 0x80 are ASCII.
inline constexpr std::array<char32_t, 128> cp1250UpperHalf = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, // 80
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// The code page 1250 byte of a code point; a compile-time error when the
// code page cannot hold it.
consteval char cp1250ByteOf(char32_t codePoint)
{
    if (codePoint < 0x80)
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < cp1250UpperHalf.size(); ++i)
        if (cp1250UpperHalf[i] == codePoint)
            return static_cast<char>(0x80 + i);
    throw "character not in code page 1250";
}

// Program text to UTF-16, one unit a byte. A byte the code page leaves
// undefined reads as the control character of its own number.
std::u16string cp1250ToUtf16(std::string_view cp1250Text);
// The same into out, reusing its memory.
void cp1250ToUtf16(std::string_view cp1250Text, std::u16string& out);
// The same into out, which has room for cp1250Text.size() units.
void cp1250ToUtf16(std::string_view cp1250Text, char16_t* out);
// UTF-16 to program text. A character the code page cannot hold, and an
// unpaired surrogate, becomes "?"; a default-ignorable one (such as a
// zero-width space) is left out.
std::string cp1250FromUtf16(std::u16string_view utf16Text);

std::u8string cp1250ToUtf8(std::string_view cp1250Text);
// UTF-16 to UTF-8 (Windows' file names to the form other systems give them);
// an unpaired surrogate becomes U+FFFD.
std::u8string utf8FromUtf16(std::u16string_view utf16Text);
// UTF-8 to UTF-16, an invalid sequence as U+FFFD; nothing when ICU fails.
std::optional<std::u16string> utf8ToUtf16(std::u8string_view utf8Text);
// Invalid UTF-8 sequences also become "?".
std::string cp1250FromUtf8(std::u8string_view utf8Text);

// Bytes of an encoding not yet known (a name on a POSIX disk, a file's
// contents) as UTF-8 text, when they are well-formed UTF-8 (isValidUtf8).
std::optional<std::u8string> asUtf8(std::string_view bytes);
// The bytes of UTF-8 text, for a file or a stream.
std::string_view utf8Bytes(std::u8string_view utf8Text);

// The byte that stands for a character in code page 1250, as the table gives
// it (a byte the code page leaves undefined stands for the control character
// of its own number); nothing for a character the code page cannot hold.
std::optional<char> cp1250ByteOfCharacter(char32_t codePoint);

// True when bytes are well-formed UTF-8: no stray or missing continuation
// bytes, overlong forms, surrogates or code points beyond U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// True when code page 1250 gives every byte a character: all bytes but the
// five it leaves undefined, 0x81, 0x83, 0x88, 0x90 and 0x98.
bool isCp1250Text(std::string_view bytes);

// True when a code page 1250 text and a UTF-8 text name the same characters
// when letter case is ignored (Unicode case folding).
bool equalIgnoringCase(std::string_view cp1250Text, std::u8string_view utf8Text);

} // namespace varnok
