// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inventory/turn_report_check.hpp"
#include "report/report_load.hpp"

#include <string>
#include <string_view>

namespace varnok::test {

// True for the messages of the errors that report text may lead to: the list
// index, conversion, overflow and range errors, the refusal of a file
// without a section text, and the two errors of a report saved in UTF-8. Anything else a comparison throws on report
// text is a fault.
inline bool isReportTextError(const std::string& message)
{
    if (message == notATurnReport() || message == notInCodePage1250() || message == markedButNotUtf8())
        return true;
    const std::string_view tail = "' is not a valid integer value";
    const bool conversion = message.size() >= tail.size() && message.starts_with("'") &&
                            message.compare(message.size() - tail.size(), tail.size(), tail) == 0;
    return conversion || message.starts_with("List index out of bounds (") || message == "Integer overflow" ||
           message == "Range check error";
}

} // namespace varnok::test
