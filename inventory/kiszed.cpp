#include "inventory/kiszed.hpp"

#include "inventory/section_pass.hpp"
#include "inventory/tally.hpp"
#include "report/name_comparison.hpp"

namespace varnok {

void kiszed(TStringList& report, TStringList& startInventory, TStringList& endInventory, ExtractionScratch scratch,
            ProgressIndicator& progress)
{
    names::forgetIdsWhenMany(); // between reports: no lookup is under way
    startInventory.clear();
    endInventory.clear();
    scratch.heldLines.clear();
    scratch.changeLines.clear();
    readSections(report, scratch.heldLines, scratch.changeLines, progress);
    tallyInventories(scratch.heldLines, scratch.changeLines, startInventory, endInventory, progress);
}

} // namespace varnok
