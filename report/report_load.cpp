// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_load.hpp"

#include "report/code_page.hpp"
#include "report/cp1250.hpp"
#include "report/error.hpp"
#include "report/text_file.hpp"
#include "report/text_ops.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace varnok {
namespace {

using namespace varnok::literals;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The text the rules read: up to the first NUL.
std::string_view readPart(std::string_view bytes) { return bytes.substr(0, std::min(bytes.find('\0'), bytes.size())); }

// The line (from 1) that the byte at offset stands on, counted as the split
// into lines counts them: CR, LF and CR LF each end one.
int lineAt(std::string_view text, std::size_t offset)
{
    int line = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n' || text[i] == '\r')
            ++line;
        if (text[i] == '\r' && i + 1 < offset && text[i + 1] == '\n')
            ++i;
    }
    return line;
}

// Where the first ill-formed UTF-8 sequence of text starts at or after from;
// nothing when there is none.
std::optional<std::size_t> firstIllFormed(std::string_view text, std::size_t from)
{
    const auto length = static_cast<std::int64_t>(text.size());
    for (auto i = static_cast<std::int64_t>(from); i < length;) {
        const std::int64_t start = i;
        UChar32 character = 0;
        U8_NEXT(text.data(), i, length, character);
        if (character < 0)
            return static_cast<std::size_t>(start);
    }
    return std::nullopt;
}

Error lineError(std::string message, std::string_view text, std::size_t offset)
{
    Error error(std::move(message));
    error.setLine(lineAt(text, offset));
    return error;
}

// "U+2192 (RIGHTWARDS ARROW)": a character the code page has no byte for can
// only be named, not shown, in the program's code page 1250 text.
std::string characterName(UChar32 character)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    std::string name(code);
    char unicodeName[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(character, U_UNICODE_CHAR_NAME, unicodeName, sizeof unicodeName, &status);
    if (U_SUCCESS(status) && length > 0)
        name.append(" (").append(unicodeName, static_cast<std::size_t>(length)).append(")");
    return name;
}

} // namespace

std::string_view notInCodePage1250() { return "Ez az UTF-8 jelentés nem írható át az 1250-es kódlapra"_cp; }
std::string_view markedButNotUtf8() { return "A jelentés UTF-8 jelöléssel kezdődik, de ez a sora nem UTF-8"_cp; }

namespace {

// The UTF-8 text of a report saved in UTF-8, the byte order mark dropped;
// nothing for a report in code page 1250.
std::optional<std::u8string> utf8Text(std::string_view text)
{
    if (text.starts_with(byteOrderMark)) {
        if (const auto bad = firstIllFormed(text, byteOrderMark.size()))
            throw lineError(std::string(markedButNotUtf8()), text, *bad);
        const std::string_view rest = text.substr(byteOrderMark.size());
        return std::u8string(rest.begin(), rest.end());
    }
    const auto beyondAscii =
        std::find_if(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    if (beyondAscii == text.end())
        return std::nullopt;
    if (firstIllFormed(text, static_cast<std::size_t>(beyondAscii - text.begin())))
        return std::nullopt;
    return std::u8string(text.begin(), text.end());
}

// Well-formed UTF-8 in code page 1250, character for character.
std::string cp1250Of(std::u8string_view utf8)
{
    std::string text;
    text.reserve(utf8.size());
    const std::string_view bytes = utf8Bytes(utf8);
    const auto length = static_cast<std::int64_t>(bytes.size());
    for (std::int64_t i = 0; i < length;) {
        const std::int64_t start = i;
        UChar32 character = 0;
        U8_NEXT(bytes.data(), i, length, character);
        const std::optional<char> byte = cp1250ByteOfCharacter(static_cast<char32_t>(character));
        if (!byte) {
            Error error = lineError(std::string(notInCodePage1250()), bytes, static_cast<std::size_t>(start));
            error.setDetail(std::string("a(z) "_cp)
                                .append(characterName(character))
                                .append(" jel nincs meg az 1250-es kódlapon"_cp));
            throw error;
        }
        text.push_back(*byte);
    }
    return text;
}

// A page a browser saved whole: the game's "<BR>" nowhere, "<br>" in its
// place. One pass over the tags; a game report ends it at its first break.
bool savedByBrowser(std::string_view text)
{
    bool smallBreak = false;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view tag = text.substr(at, 4);
        if (tag == "<BR>")
            return false;
        smallBreak = smallBreak || tag == "<br>";
    }
    return smallBreak;
}

} // namespace

std::string reportAsRead(std::string bytes)
{
    if (const auto utf8 = utf8Text(readPart(bytes)))
        bytes = cp1250Of(*utf8);
    if (const std::string_view text = readPart(bytes); savedByBrowser(text))
        bytes = replaceEvery(replaceEvery(text, "<br>", "<BR>"), "</tr>", "</TR>");
    return bytes;
}

void loadReport(TStringList& list, const std::filesystem::path& path, std::string_view shownName)
{
    splitIntoLines(list, SharedText(reportAsRead(readFileBytes(path, shownName))));
}

} // namespace varnok
