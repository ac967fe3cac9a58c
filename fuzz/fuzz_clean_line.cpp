// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One report line cleaned by a cleaner with its remainder shortcut, and every
// line its cuts insert cleaned in turn; beside it the same line cleaned by a
// cleaner that leaves the shortcut out, running every step on every line.
// Both must give the same texts and the same number of lines. Cleaning
// reports no errors: any exception is a finding.
//
// The shortcut is there for lines of many kilobytes, longer than the inputs
// the fuzzer makes, so an input whose first byte is longLineMark stands for
// a long line: its third byte on, repeated to 8, 16, 32 or 64 KB (chosen by
// the second byte). Any other input is the line itself.
//
// The cleaner that runs every step on every line takes time quadratic in a
// line's cuts by design: each ") " cut runs the steps over all that follows
// it. Every line of up to 4 KB is compared with it. A longer one is compared
// for one input in four (those whose length is a multiple of four, so that a
// finding replays), and only while its ")" bytes (each cut takes one; no step
// puts one in) times its length stay within a budget of a few seconds of that
// cleaner: lines of 64 KB with up to about 1,800 cuts, of 16 KB with up to
// about 7,300. The rest are cleaned by the shortcut alone, which still checks
// that nothing fails; the table test compares denser chains at 64 KB. The
// test command gives this target a longer time per input than the others.
#include "inventory/report_line_cleaner.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::uint8_t longLineMark = 0x02; // a byte no report line begins with
constexpr std::size_t shortestLongLine = 8 * 1024;
constexpr std::size_t alwaysComparedUpTo = 4096;
constexpr std::size_t comparedCutBytes = 120'000'000; // ")" bytes times line length

std::string lineOf(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (size < 3 || data[0] != longLineMark)
        return std::string(bytes);
    const std::size_t length = shortestLongLine << (data[1] % 4);
    const std::string_view piece = bytes.substr(2);
    std::string line;
    line.reserve(length + piece.size());
    while (line.size() < length)
        line += piece;
    line.resize(length);
    return line;
}

// Whether the line is also cleaned by every step and compared.
bool comparedByEveryStep(std::string_view line, std::size_t inputSize)
{
    if (line.size() <= alwaysComparedUpTo)
        return true;
    const auto cuts = static_cast<std::size_t>(std::ranges::count(line, ')'));
    return inputSize % 4 == 0 && cuts * line.size() <= comparedCutBytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using varnok::ReportLineCleaner;
    const std::string line = lineOf(data, size);
    const bool compared = comparedByEveryStep(line, size);
    varnok::TStringList lines;
    lines.append(line);
    varnok::TStringList byEveryStep;
    byEveryStep.append(line);
    ReportLineCleaner withShortcut;
    ReportLineCleaner withoutShortcut(ReportLineCleaner::Shortcut::leaveOut);
    for (int i = 0; i < lines.count(); ++i) {
        const std::string cleaned(withShortcut.clean(lines, i));
        if (compared && (i >= byEveryStep.count() || withoutShortcut.clean(byEveryStep, i) != cleaned))
            __builtin_trap();
    }
    if (compared && lines.count() != byEveryStep.count())
        __builtin_trap();
    return 0;
}
