#pragma once

#include "report/progress_indicator.hpp"
#include "report/text_list.hpp"
#include "storage/task_beside.hpp"

namespace varnok {

// The second phase of the extraction. Sums the held entries into the sorted
// end-of-turn inventory (progress +1); rewrites each change entry
// "count name" as name=count and sorts them (+1); then builds the sorted
// start-of-turn inventory: the end-of-turn one with every change entry's own
// count taken back out (+3). Throws the conversion error for a count that is
// not a whole number and "Integer overflow" for a sum beyond 32 bits.
void tallyInventories(const TStringList& heldLines, TStringList& changeLines, TStringList& startInventory,
                      TStringList& endInventory, ProgressIndicator& progress);

// tallyInventories, but its last step, the start inventory's sort, is left
// running on a second thread: join the task before the start inventory is
// used (progress is already past it). For an inventory that the comparison
// does not read, so the sort may run beside the next report's tally.
TaskBeside tallyLeavingStartSortBeside(const TStringList& heldLines, TStringList& changeLines,
                                       TStringList& startInventory, TStringList& endInventory,
                                       ProgressIndicator& progress);

} // namespace varnok
