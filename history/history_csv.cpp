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
    char8_t field;
    std::u8string_view quoted;
};

constexpr Separators plainSeparators{u8',', u8",\"\r\n"};
constexpr Separators spreadsheetSeparators{u8';', u8";\"\r\n"};
constexpr std::u8string_view byteOrderMark = u8"\uFEFF";

void appendField(std::u8string& out, std::u8string_view utf8, const Separators& separators)
{
    if (utf8.find_first_of(separators.quoted) == std::u8string_view::npos) {
        out += utf8;
        return;
    }
    out += u8'"';
    for (const char8_t c : utf8) {
        if (c == u8'"')
            out += u8'"';
        out += c;
    }
    out += u8'"';
}

std::u8string headingOf(const HistoryColumn& column)
{
    std::string heading = columnHeading(column);
    if (column.kind == ColumnKind::failed) {
        heading += ": ";
        heading += column.error;
    }
    return cp1250ToUtf8(heading);
}

} // namespace

std::u8string historyCsv(const HistoryTable& table, CsvFormat format)
{
    const bool spreadsheet = format == CsvFormat::hungarianSpreadsheet;
    const Separators& separators = spreadsheet ? spreadsheetSeparators : plainSeparators;
    std::u8string out(spreadsheet ? byteOrderMark : std::u8string_view());
    appendField(out, cp1250ToUtf8("Tárgy"_cp), separators);
    for (const HistoryColumn& column : table.columns) {
        out += separators.field;
        appendField(out, headingOf(column), separators);
    }
    out += u8"\r\n";
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
        appendField(out, cp1250ToUtf8(table.rows[static_cast<std::size_t>(row)].name), separators);
        for (int column = 0; column < static_cast<int>(table.columns.size()); ++column) {
            out += separators.field;
            if (const auto count = table.count(row, column)) {
                const std::string digits = writeWholeNumber(*count);
                out.append(digits.begin(), digits.end());
            }
        }
        out += u8"\r\n";
    }
    return out;
}

} // namespace varnok
