#pragma once

#include "report/text_list.hpp"
#include "storage/task_beside.hpp"

namespace varnok {

// Sorts list (as list.sort(memo)) on a second thread while the caller goes
// on with other lists: a large list's sort keys cost the collator a good part
// of a comparison, and the other core would wait meanwhile. Until the task is
// joined, the list, every list sharing text with it and the memo belong to
// the sort. A short list is sorted at once, on the calling thread.
TaskBeside sortBeside(TStringList& list, SortKeyMemo* memo);

} // namespace varnok
