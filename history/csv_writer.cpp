// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/csv_writer.hpp"

namespace varnok {
namespace {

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

void CsvWriter::field(std::string_view utf8)
{
    if (lineStarted_)
        out_ += separator_;
    lineStarted_ = true;
    if (utf8.find_first_of(quoted_) == std::string_view::npos) {
        out_ += utf8;
        return;
    }
    out_ += '"';
    for (const char c : utf8) {
        if (c == '"')
            out_ += '"';
        out_ += c;
    }
    out_ += '"';
}

void CsvWriter::endLine()
{
    out_ += "\r\n";
    lineStarted_ = false;
}

} // namespace varnok
