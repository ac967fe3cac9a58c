// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/progress_indicator.hpp"
#include "report/text_list.hpp"

namespace varnok {

// What the tally leaves of its scratch lists: the lists as they were, or
// nothing, each freed as soon as it has been read, so that the later steps
// reuse its memory (for a caller who reads them no more).
enum class ReadScratch { kept, freed };

// The second phase of the extraction. Sums the held entries into the sorted
// end-of-turn inventory (progress +1); rewrites each change entry
// "count name" as name=count and sorts them (+1); then builds the sorted
// start-of-turn inventory: the end-of-turn one with every change entry's own
// count taken back out (+3). Throws the conversion error for a count that is
// not a whole number and "Integer overflow" for a sum beyond 32 bits. With
// ReadScratch::freed, the held entries and then the change entries are freed
// as soon as they are read.
void tallyInventories(TStringList& heldLines, TStringList& changeLines, TStringList& startInventory,
                      TStringList& endInventory, ProgressIndicator& progress,
                      ReadScratch afterwards = ReadScratch::kept);

} // namespace varnok
