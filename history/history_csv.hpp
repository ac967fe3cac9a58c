#pragma once

#include "history/history_table.hpp"

#include <string>

namespace varnok {

// The history as CSV in UTF-8: a heading line "Tárgy" and the column
// headings (a failed report's heading followed by ": " and its message),
// then a line per row, the name and its counts, empty where the item is
// absent. Fields holding a comma, a quote or a line break are quoted; lines
// end in CR LF.
std::string historyCsv(const HistoryTable& table);

} // namespace varnok
