#pragma once

#include "report/progress_indicator.hpp"
#include "report/text_list.hpp"

namespace varnok {

// The first phase of the extraction: one pass over the report's lines, each
// cleaned and then, by the section it stands in, collected into heldLines
// (carried items, and a money entry for every "Pénz:" line) or changeLines
// (lost items with "-" in front, gained items). Lines that the cleaning cuts
// off are visited in their turn. Moves progress 35 positions on from where it
// found it, after every line by the share of lines visited. Throws the
// list-index error for a report with no lines.
void readSections(TStringList& report, TStringList& heldLines, TStringList& changeLines, ProgressIndicator& progress);

} // namespace varnok
