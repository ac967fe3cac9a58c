// One report line cleaned, and every line its cuts insert cleaned in turn.
// Cleaning reports no errors: any exception is a finding.
#include "inventory/clean_report_line.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    varnok::TStringList lines;
    lines.append(std::string(reinterpret_cast<const char*>(data), size));
    varnok::ReportLineCleaner cleaner;
    for (int i = 0; i < lines.count(); ++i) {
        const std::string cleaned(cleaner.clean(lines, i));
        // The plain cleaning of the same line must agree with the pass's.
        varnok::TStringList single;
        single.append(std::string(lines.at(i)));
        if (varnok::cleanReportLine(single, 0) != cleaned)
            __builtin_trap();
    }
    return 0;
}
