// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/text_list.hpp"

#include <string_view>

namespace varnok {

// The message for a file that holds lines but no section of a turn report
// (code page 1250; the error names the file).
std::string_view notATurnReport();

// True when some line of report, cleaned as the section reader cleans it,
// holds one of the section texts of report_texts.hpp, or when report has no
// lines (the section reader itself fails on those). Reads report without
// changing it and stops at the first such line.
bool holdsSectionText(const TStringList& report);

// Throws the notATurnReport() error, naming fileName, unless holdsSectionText.
void refuseUnlessTurnReport(const TStringList& report, std::string_view fileName);

} // namespace varnok
