// One report line cleaned by a pass's cleaner, and every line its cuts insert
// cleaned in turn; beside it the same line cleaned by the step table alone,
// each line on its own, its remainders inserted as they are cut. Both must
// give the same texts and the same number of lines. Cleaning reports no
// errors: any exception is a finding.
#include "inventory/clean_report_line.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);
    varnok::TStringList lines;
    lines.append(line);
    varnok::TStringList byTheTable;
    byTheTable.append(line);
    varnok::ReportLineCleaner cleaner;
    for (int i = 0; i < lines.count(); ++i) {
        const std::string cleaned(cleaner.clean(lines, i));
        if (i >= byTheTable.count() || varnok::cleanReportLine(byTheTable, i) != cleaned)
            __builtin_trap();
    }
    if (lines.count() != byTheTable.count())
        __builtin_trap();
    return 0;
}
