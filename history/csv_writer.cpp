// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/csv_writer.hpp"

#include "report/code_page.hpp"

namespace varnok {
namespace {

// Builds CSV text in a single buffer: the format settles the separator and the quoting set once,
// then fields and line ends are appended until the text is taken.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

CsvWriter::CsvWriter(CsvFormat format)
{
    const bool spreadsheet = format == CsvFormat::hungarianSpreadsheet;
    separator_ = spreadsheet ? ';' : ',';
    quoted_ = spreadsheet ? ";\"\r\n" : ",\"\r\n";
    if (spreadsheet)
        out_ = byteOrderMark;
}

void CsvWriter::field(std::u8string_view utf8)
{
    // A flag and not the buffer tells whether a separator is due, so an empty first field still
    // counts as a field.
    if (lineStarted_)
        out_ += separator_;
    lineStarted_ = true;
    const std::string_view bytes = utf8Bytes(utf8);
    if (bytes.find_first_of(quoted_) == std::string_view::npos) {
        out_ += bytes;
        return;
    }
    out_ += '"';
    for (const char c : bytes) {
        // A quote inside a quoted field is doubled: a"b is written "a""b".
        if (c == '"')
            out_ += '"';
        out_ += c;
    }
    out_ += '"';
}

void CsvWriter::number(std::int64_t value)
{
    const std::string digits = std::to_string(value);
    field(std::u8string(digits.begin(), digits.end()));
}

void CsvWriter::endLine()
{
    out_ += "\r\n";
    lineStarted_ = false;
}

} // namespace varnok
