#include "inventory/turn_report_check.hpp"

#include "inventory/report_line_cleaner.hpp"
#include "inventory/report_texts.hpp"
#include "report/error.hpp"
#include "report/text_ops.hpp"

#include <algorithm>

namespace varnok {
namespace {

bool holdsAny(std::string_view cleaned)
{
    return std::ranges::any_of(sectionTexts, [&](std::string_view text) { return firstPosition(text, cleaned) > 0; });
}

} // namespace

std::string_view notATurnReport() { return "Ez a fájl nem fordulójelentés"_cp; }

bool holdsSectionText(const TStringList& report)
{
    // Each line is cleaned in a list of its own, with the pieces its cleaning
    // cuts off after it: the same texts as the section reader's pass, which
    // visits those pieces right after their line, and the report unchanged.
    TStringList pieces;
    for (int index = 0; index < report.count(); ++index) {
        pieces.clear();
        pieces.append(report.at(index));
        ReportLineCleaner cleaner;
        for (int piece = 0; piece < pieces.count(); ++piece)
            if (holdsAny(cleaner.clean(pieces, piece)))
                return true;
    }
    return report.count() == 0;
}

void refuseUnlessTurnReport(const TStringList& report, std::string_view fileName)
{
    if (holdsSectionText(report))
        return;
    Error error{std::string(notATurnReport())};
    error.setFile(fileName);
    throw error;
}

} // namespace varnok
