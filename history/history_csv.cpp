// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_csv.hpp"

#include "report/code_page.hpp"
#include "report/cp1250.hpp"
#include "report/whole_number.hpp"

namespace varnok {
namespace {

using namespace varnok::literals;

// The separator, a quote and the line breaks: what makes a field quoted.
struct Separators {
    char field;
    std::string_view quoted;
};

constexpr Separators plainSeparators{',', ",\"\r\n"};
constexpr Separators spreadsheetSeparators{';', ";\"\r\n"};
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

void appendField(std::string& out, std::string_view utf8, const Separators& separators)
{
    if (utf8.find_first_of(separators.quoted) == std::string_view::npos) {
        out += utf8;
        return;
    }
    out += '"';
    for (const char c : utf8) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string headingOf(const HistoryColumn& column)
{
    std::string heading = columnHeading(column);
    if (column.kind == ColumnKind::failed) {
        heading += ": ";
        heading += column.error;
    }
    return cp1250ToUtf8(heading);
}

} // namespace

std::string historyCsv(const HistoryTable& table, CsvFormat format)
{
    const bool spreadsheet = format == CsvFormat::hungarianSpreadsheet;
    const Separators& separators = spreadsheet ? spreadsheetSeparators : plainSeparators;
    std::string out(spreadsheet ? byteOrderMark : std::string_view());
    appendField(out, cp1250ToUtf8("Tárgy"_cp), separators);
    for (const HistoryColumn& column : table.columns) {
        out += separators.field;
        appendField(out, headingOf(column), separators);
    }
    out += "\r\n";
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
        appendField(out, cp1250ToUtf8(table.rows[static_cast<std::size_t>(row)].name), separators);
        for (int column = 0; column < static_cast<int>(table.columns.size()); ++column) {
            out += separators.field;
            if (const auto count = table.count(row, column))
                out += writeWholeNumber(*count);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace varnok
