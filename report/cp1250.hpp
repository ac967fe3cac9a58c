// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/code_page.hpp"

#include <array>
#include <cstddef>
#include <string_view>

// The _cp literal: program texts are written readably in the UTF-8 source and
// turned into code page 1250 bytes at compile time, by the code page's table,
// so no Hungarian letter is ever spelled as a hand-written byte escape.
namespace varnok {

// A UTF-8 string literal usable as a template argument.
template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&text)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = text[i];
    }
};

// Fixed storage for the code page 1250 bytes of one literal.
template <std::size_t N>
struct Cp1250Literal {
    std::array<char, N> bytes{};
    std::size_t length = 0;
    constexpr std::string_view view() const { return {bytes.data(), length}; }
};

// The code page 1250 bytes of a UTF-8 literal; a compile-time error when it
// holds a character the code page cannot hold.
template <std::size_t N>
consteval Cp1250Literal<N> cp1250LiteralOf(const char (&utf8)[N])
{
    Cp1250Literal<N> out;
    std::size_t i = 0;
    while (i + 1 < N) { // the last byte is the terminating zero
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t codePoint = 0;
        std::size_t extra = 0;
        if (lead < 0x80) {
            codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            codePoint = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            codePoint = lead & 0x0F;
            extra = 2;
        } else {
            throw "literal must hold only code page 1250 characters";
        }
        for (std::size_t k = 1; k <= extra; ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.bytes[out.length++] = cp1250ByteOf(codePoint);
        i += 1 + extra;
    }
    return out;
}

template <Utf8Literal L>
inline constexpr auto cp1250LiteralStorage = cp1250LiteralOf(L.bytes);

} // namespace varnok

namespace varnok::literals {

// "Pénz:"_cp is the code page 1250 text of the literal, with static storage.
template <Utf8Literal L>
consteval std::string_view operator""_cp()
{
    return cp1250LiteralStorage<L>.view();
}

} // namespace varnok::literals
