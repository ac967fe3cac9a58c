// One report line cleaned by a cleaner with its remainder shortcut, and every
// line its cuts insert cleaned in turn; beside it the same line cleaned by a
// cleaner that leaves the shortcut out, running every step on every line.
// Both must give the same texts and the same number of lines. Cleaning
// reports no errors: any exception is a finding. The cleaner that runs every
// step on every line takes time quadratic in a line's cuts by design (14 KB
// of ") " took it 0.7 s here), and the run's time limit per input is there
// for the cleaner under test: a longer line is cleaned by that one alone.
#include "inventory/report_line_cleaner.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
constexpr std::size_t comparedUpTo = 4096; // bytes of a line checked against every step
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using varnok::ReportLineCleaner;
    const std::string line(reinterpret_cast<const char*>(data), size);
    const bool compared = size <= comparedUpTo;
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
