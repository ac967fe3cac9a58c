#include "inventory/tally.hpp"

#include "inventory/progress_shares.hpp"
#include "inventory/running_totals.hpp"
#include "report/line_sorter.hpp"
#include "report/name_comparison.hpp"
#include "report/sort_beside.hpp"
#include "report/whole_number.hpp"
#include "storage/task_beside.hpp"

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

// Sorts the end inventory, keeping its keys in endKeys when given, and
// rewrites and sorts the change entries: the two need nothing of each other,
// so the second thread takes one of them.
void sortEndAndChanges(TStringList& endInventory, TStringList& changeLines, SortKeyMemo* endKeys)
{
    if (endKeys == nullptr && changeLines.count() >= linesWorthAThread) {
        // With no keys to keep, the end inventory's sort, the larger one,
        // shares its keys out between both threads too.
        TaskBeside sortingChanges([&changeLines] { rewriteAndSortChanges(changeLines); });
        endInventory.sortWithKeysOnTwoThreads();
        sortingChanges.join();
        return;
    }
    TaskBeside sortingEnd = sortBeside(endInventory, endKeys);
    try {
        rewriteAndSortChanges(changeLines);
    } catch (...) {
        sortingEnd.join(); // the end inventory's failure is the earlier one
        throw;
    }
    sortingEnd.join();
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
// order. While the lines mostly name different things and the name numbering
// is larger than the processor's cache (many names), each step first asks
// for the numbering slot of the name a few lines on, so that the lookups do
// not wait for memory one after another. Where names recur, their slots stay
// in the cache, and splitting each line twice would cost more than it saves.
template <class Split>
void addEveryLine(RunningTotals& totals, const TStringList& lines, Split split)
{
    constexpr int lookAhead = 8;
    const int count = lines.count();
    for (int i = 0; i < count; ++i) {
        const bool namesMostlyDiffer = totals.size() * 4 > static_cast<std::size_t>(i);
        if (i + lookAhead < count && namesMostlyDiffer && namesOutgrowTheCache())
            prefetchNameId(split(lines.at(i + lookAhead)).name);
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
    // A short end inventory keeps its sort keys for the start inventory's
    // sort, since the start inventory mostly holds the same lines; for a long
    // one, both threads computing each sort's keys is as quick as one thread
    // looking each line's key up, and holds no keys meanwhile. The change
    // entries rarely repeat an inventory line, so their keys are never kept.
    SortKeyMemo keys;
    SortKeyMemo* endKeys = endInventory.count() < linesWorthAThread * 2 ? &keys : nullptr;
    sortEndAndChanges(endInventory, changeLines, endKeys);
    advance(progress, endInventoryShare);
    advance(progress, changeEntriesShare);
    undoChanges(changeLines, startInventory, endInventory);
    if (afterwards == ReadScratch::freed)
        changeLines = TStringList();
    if (endKeys != nullptr)
        startInventory.sort(endKeys);
    else
        startInventory.sortWithKeysOnTwoThreads();
    advance(progress, startInventoryShare);
}

} // namespace varnok
