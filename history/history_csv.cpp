#include "history/history_csv.hpp"

#include "report/code_page.hpp"
#include "report/cp1250.hpp"
#include "report/whole_number.hpp"

namespace varnok {
namespace {

using namespace varnok::literals;

void appendField(std::string& out, std::string_view utf8)
{
    if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) {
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

std::string historyCsv(const HistoryTable& table)
{
    std::string out;
    appendField(out, cp1250ToUtf8("Tárgy"_cp));
    for (const HistoryColumn& column : table.columns) {
        out += ',';
        appendField(out, headingOf(column));
    }
    out += "\r\n";
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
        appendField(out, cp1250ToUtf8(table.rows[static_cast<std::size_t>(row)].name));
        for (int column = 0; column < static_cast<int>(table.columns.size()); ++column) {
            out += ',';
            if (const auto count = table.count(row, column))
                out += writeWholeNumber(*count);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace varnok
