// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
    // Each line is cleaned alone, with the pieces its cleaning cuts off: the
    // same texts as the section reader's pass, and the report unchanged.
    for (int index = 0; index < report.count(); ++index) {
        bool holds = false;
        cleanAlone(report.at(index), [&holds](std::string_view cleaned) { return holds = holdsAny(cleaned); });
        if (holds)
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
