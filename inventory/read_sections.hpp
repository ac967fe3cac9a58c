// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/progress_indicator.hpp"
#include "report/text_list.hpp"

#include <vector>

namespace varnok {

// The first phase of the extraction: one pass over the report's lines, each
// cleaned and then, by the section it stands in, collected into heldLines
// (carried items, and a money entry for every "Pénz:" line) or changeLines
// (lost items with "-" in front, gained items). Lines that the cleaning cuts
// off are visited in their turn. Moves progress 35 positions on from where it
// found it, after every line by the share of lines visited. Throws the
// list-index error for a report with no lines.
//
// With entryLines, also notes where each collected entry came from: the
// line of the report as the file numbers its lines (from 1), a piece cut off
// a line counting as that line; one number per entry of heldLines and of
// changeLines, in their order.
struct EntryLines {
    std::vector<int> held;
    std::vector<int> changes;
};
void readSections(TStringList& report, TStringList& heldLines, TStringList& changeLines, ProgressIndicator& progress,
                  EntryLines* entryLines = nullptr);

} // namespace varnok
