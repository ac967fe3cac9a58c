#include "inventory/kiszed.hpp"

#include "inventory/read_sections.hpp"
#include "inventory/tally.hpp"

namespace varnok {

void kiszed(TStringList& report, TStringList& startInventory, TStringList& endInventory, ExtractionScratch scratch,
            ProgressIndicator& progress)
{
    readReportSections(report, startInventory, endInventory, scratch, progress);
    tallyReport(scratch, startInventory, endInventory, progress);
}

void readReportSections(TStringList& report, TStringList& startInventory, TStringList& endInventory,
                        ExtractionScratch scratch, ProgressIndicator& progress)
{
    startInventory.clear();
    endInventory.clear();
    scratch.heldLines.clear();
    scratch.changeLines.clear();
    readSections(report, scratch.heldLines, scratch.changeLines, progress);
}

void tallyReport(ExtractionScratch scratch, TStringList& startInventory, TStringList& endInventory,
                 ProgressIndicator& progress)
{
    tallyInventories(scratch.heldLines, scratch.changeLines, startInventory, endInventory, progress);
}

} // namespace varnok
