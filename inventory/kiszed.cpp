// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/kiszed.hpp"

#include "inventory/read_sections.hpp"
#include "inventory/report_line_cleaner.hpp"
#include "inventory/tally.hpp"
#include "report/error.hpp"

#include <string>
#include <string_view>

namespace varnok {
namespace {

// The report's lines as loaded, without the pieces that the section pass
// inserted after a line: cleaning each line alone gives how many follow it.
TStringList loadedLines(const TStringList& report)
{
    TStringList loaded;
    for (int index = 0; index < report.count();) {
        loaded.append(report.at(index));
        index += cleanAlone(report.at(index), [](std::string_view) { return false; });
    }
    return loaded;
}

// The count text of an entry as the tally reads it: the text before its
// first blank, empty when it has none.
std::string_view countTextOf(std::string_view entry)
{
    const auto blank = entry.find(' ');
    return blank == std::string_view::npos ? std::string_view() : entry.substr(0, blank);
}

// The file line of the first collected entry whose count gives the
// conversion error of this message; 0 when none does. Reads the report's
// sections once more, noting each entry's line: only an error pays for that.
int lineOfCount(const TStringList& report, const std::string& message)
{
    TStringList lines = loadedLines(report);
    TStringList held;
    TStringList changes;
    EntryLines where;
    SilentProgress quiet;
    readSections(lines, held, changes, quiet, &where);
    const auto firstLine = [&](const TStringList& entries, const std::vector<int>& entryLines) {
        for (int index = 0; index < entries.count(); ++index)
            if (conversionError(countTextOf(entries.at(index))).message() == message)
                return entryLines[static_cast<std::size_t>(index)];
        return 0;
    };
    const int line = firstLine(held, where.held);
    return line > 0 ? line : firstLine(changes, where.changes);
}

} // namespace

void kiszed(TStringList& report, TStringList& startInventory, TStringList& endInventory, ExtractionScratch scratch,
            ProgressIndicator& progress)
{
    startInventory.clear();
    endInventory.clear();
    scratch.heldLines.clear();
    scratch.changeLines.clear();
    readSections(report, scratch.heldLines, scratch.changeLines, progress);
    try {
        tallyInventories(scratch.heldLines, scratch.changeLines, startInventory, endInventory, progress,
                         scratch.afterwards);
    } catch (Error& error) {
        error.setLine(lineOfCount(report, error.message()));
        throw;
    }
}

} // namespace varnok
