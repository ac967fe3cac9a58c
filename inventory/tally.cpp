// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/tally.hpp"

#include "inventory/progress_shares.hpp"
#include "inventory/running_totals.hpp"
#include "report/whole_number.hpp"

#include <string>
#include <string_view>
#include <utility>

namespace varnok {
namespace {

// An item line: the count text before its first blank, the name after it.
// Without a blank the count text is empty and the name is the whole entry.
struct ItemLine {
    std::string_view countText;
    std::string_view name;
};

ItemLine splitItemLine(std::string_view entry)
{
    const auto blank = entry.find(' ');
    if (blank == std::string_view::npos)
        return {{}, entry};
    return {entry.substr(0, blank), entry.substr(blank + 1)};
}

// Each change entry "count name" becomes name=count, and they are sorted.
void rewriteAndSortChanges(TStringList& changeLines)
{
    for (int i = 0; i < changeLines.count(); ++i) {
        const auto [countText, name] = splitItemLine(changeLines.at(i));
        std::string entry;
        entry.append(name).append("=").append(countText);
        changeLines.replace(i, std::move(entry));
    }
    changeLines.sort();
}

void advance(ProgressIndicator& progress, std::int32_t step)
{
    progress.setPosition(checkedAdd(progress.position(), step));
}

struct CountedName {
    std::string_view name;
    std::string_view countText;
};

// Adds the count of every line, split by split, to its name's total, in
// order.
template <class Split>
void addEveryLine(RunningTotals& totals, const TStringList& lines, Split split)
{
    for (int i = 0; i < lines.count(); ++i) {
        const CountedName line = split(lines.at(i));
        totals.add(line.name, parseWholeNumber(line.countText));
    }
}

// Sums the held entries into the end inventory.
void sumHeld(const TStringList& heldLines, TStringList& endInventory)
{
    RunningTotals held(endInventory, RunningTotals::Sign::add);
    addAndWrite(held, [&heldLines](RunningTotals& totals) {
        addEveryLine(totals, heldLines, [](std::string_view line) {
            const auto [countText, name] = splitItemLine(line);
            return CountedName{name, countText};
        });
    });
}

// Makes the start inventory: the end inventory with every change entry's own
// count taken back out.
void undoChanges(const TStringList& changeLines, TStringList& startInventory, const TStringList& endInventory)
{
    startInventory.assign(endInventory);
    RunningTotals changed(startInventory, RunningTotals::Sign::subtract);
    addAndWrite(changed, [&changeLines](RunningTotals& totals) {
        addEveryLine(totals, changeLines, [](std::string_view line) {
            const auto [name, countText] = splitEntry(line);
            return CountedName{name, countText};
        });
    });
}

} // namespace

void tallyInventories(TStringList& heldLines, TStringList& changeLines, TStringList& startInventory,
                      TStringList& endInventory, ProgressIndicator& progress, ReadScratch afterwards)
{
    sumHeld(heldLines, endInventory);
    if (afterwards == ReadScratch::freed)
        heldLines = TStringList();
    endInventory.sort();
    advance(progress, endInventoryShare);
    rewriteAndSortChanges(changeLines);
    advance(progress, changeEntriesShare);
    undoChanges(changeLines, startInventory, endInventory);
    if (afterwards == ReadScratch::freed)
        changeLines = TStringList();
    startInventory.sort();
    advance(progress, startInventoryShare);
}

} // namespace varnok
