// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/terminal_text.hpp"

#include "report/code_page.hpp"

#include <unicode/ucnv.h>

#ifndef _WIN32
#include <clocale>
#include <langinfo.h>
#endif

#include <memory>
#include <stdexcept>

namespace varnok {
namespace {

// Carries text between code page 1250 and a terminal's encoding, with UTF-16 as the step between
// the two. A TerminalText keeps only the encoding's name, settled once when it is made; each
// conversion of text that is not empty opens its own ICU converter by that name and closes it on
// return or throw. ICU failures in a conversion end in std::runtime_error, while a codeset ICU
// does not know falls back to UTF-8.
struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter(const std::string& name)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name.c_str(), &status));
    if (U_FAILURE(status))
        throw std::runtime_error("ICU has no converter for the encoding " + name);
    // ICU's own substitute is a control character in many encodings, so "?" takes its place.
    ucnv_setSubstChars(converter.get(), "?", 1, &status);
    return converter;
}

// ICU's name of the encoding; UTF-8 for plain ASCII or an unknown name.
std::string encodingName(std::string_view codeset)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(std::string(codeset).c_str(), &status));
    // An empty codeset gives UTF-8 whatever ICU opened for it.
    if (U_FAILURE(status) || codeset.empty())
        return "UTF-8";
    // ICU's name settles aliases: glibc's "ANSI_X3.4-1968" for the C locale comes back as
    // "US-ASCII" and so becomes UTF-8.
    const std::string name = ucnv_getName(converter.get(), &status);
    return U_FAILURE(status) || name == "US-ASCII" ? "UTF-8" : name;
}

} // namespace

TerminalText::TerminalText(std::string_view codeset) : encoding_(encodingName(codeset)) {}

TerminalText TerminalText::ofLocale()
{
#ifdef _WIN32
    // The arguments are taken in UTF-8, and the output is written from UTF-8
    // (standard_streams.hpp).
    return TerminalText("UTF-8");
#else
    // Until this call the process is in the C locale, and nl_langinfo would name that locale's
    // codeset instead of the user's.
    std::setlocale(LC_CTYPE, "");
    return TerminalText(nl_langinfo(CODESET));
#endif
}

std::string TerminalText::fromProgram(std::string_view cp1250Text) const
{
    const std::u16string utf16 = cp1250ToUtf16(cp1250Text);
    if (utf16.empty())
        return {};
    const Converter converter = openConverter(encoding_);
    // Room for the worst case: 5 units at up to 3 bytes each get (5 + 10) * 3 = 45 bytes, cut to
    // the true length below.
    std::string out(
        static_cast<std::size_t>(UCNV_GET_MAX_BYTES_FOR_STRING(utf16.size(), ucnv_getMaxCharSize(converter.get()))),
        '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(converter.get(), out.data(), static_cast<int32_t>(out.size()), utf16.data(),
                                           static_cast<int32_t>(utf16.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error("text conversion to " + encoding_ + " failed");
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string TerminalText::toProgram(std::string_view terminalText) const
{
    if (terminalText.empty())
        return {};
    const Converter converter = openConverter(encoding_);
    std::u16string utf16(terminalText.size() * 2 + 2, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(converter.get(), utf16.data(), static_cast<int32_t>(utf16.size()),
                                         terminalText.data(), static_cast<int32_t>(terminalText.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error("text conversion from " + encoding_ + " failed");
    utf16.resize(static_cast<std::size_t>(length));
    return cp1250FromUtf16(utf16);
}

} // namespace varnok
