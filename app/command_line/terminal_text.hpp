// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace varnok {

// The terminal's side of the command line: program text (code page 1250) to
// and from the encoding of the terminal's locale.
class TerminalText {
public:
    // The encoding named codeset, as nl_langinfo(CODESET) names it. Plain
    // ASCII (the C locale's) is taken as UTF-8, which it is a part of and
    // which today's terminals show.
    explicit TerminalText(std::string_view codeset);

    // The encoding of the user's locale (LC_ALL, LC_CTYPE, LANG).
    static TerminalText ofLocale();

    const std::string& encoding() const { return encoding_; }

    // A character the terminal cannot show becomes "?".
    std::string fromProgram(std::string_view cp1250Text) const;
    // A character code page 1250 cannot hold becomes "?".
    std::string toProgram(std::string_view terminalText) const;

private:
    std::string encoding_;
};

} // namespace varnok
