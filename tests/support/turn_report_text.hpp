// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/cp1250.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace varnok::test {

// A small turn report in code page 1250: the money and the carried item
// lines given (each "count name").
inline std::string turnReportText(std::string_view money, std::initializer_list<std::string_view> carried)
{
    using namespace varnok::literals;
    std::string text = "<HTML><BODY>\r\n<P><B>";
    text += "Pénz:"_cp;
    text += "</B>";
    text += money;
    text += " arany</P>\r\n<P><B>";
    text += "NÁLAD LÉVŐ TÁRGYAK"_cp;
    text += "</B><BR>\r\n";
    for (const std::string_view line : carried) {
        text += line;
        text += "<BR>\r\n";
    }
    text += "<B>";
    text += "Összsúly:"_cp;
    text += "</B> 1 kg</P>\r\n</BODY></HTML>\r\n";
    return text;
}

// A code page 1250 text as the bytes of a file saved in UTF-8.
inline std::string savedInUtf8(std::string_view cp1250Text) { return std::string(utf8Bytes(cp1250ToUtf8(cp1250Text))); }

} // namespace varnok::test
