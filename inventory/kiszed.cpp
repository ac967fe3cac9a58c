#include "inventory/kiszed.hpp"

#include "inventory/read_sections.hpp"
#include "inventory/tally.hpp"

namespace varnok {

void kiszed(TStringList& report, TStringList& startInventory, TStringList& endInventory, ExtractionScratch scratch,
            ProgressIndicator& progress)
{
    startInventory.clear();
    endInventory.clear();
    scratch.heldLines.clear();
    scratch.changeLines.clear();
    readSections(report, scratch.heldLines, scratch.changeLines, progress);
    tallyInventories(scratch.heldLines, scratch.changeLines, startInventory, endInventory, progress,
                     scratch.afterwards);
}

} // namespace varnok
