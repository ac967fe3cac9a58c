// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inventory/tally.hpp"
#include "report/progress_indicator.hpp"
#include "report/text_list.hpp"

namespace varnok {

// Scratch lists of the extraction, shared by both calls of one run, or a
// caller's own that it may leave freed.
struct ExtractionScratch {
    TStringList& heldLines;
    TStringList& changeLines;
    ReadScratch afterwards = ReadScratch::kept;
};

// kiszed ("takes out"): turns one loaded turn report into its start-of-turn
// and end-of-turn inventories: clears both inventories and the scratch
// lists, reads the report's sections, then tallies. Leaves progress 40
// positions further on (the shares of progress_shares.hpp). Remainder lines
// that the cleaning cuts off stay inserted in report. Errors end the call
// with everything as far as it got; a count that is no whole number names
// the report line it stands in.
void kiszed(TStringList& report, TStringList& startInventory, TStringList& endInventory, ExtractionScratch scratch,
            ProgressIndicator& progress);

} // namespace varnok
