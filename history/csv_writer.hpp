// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnok {

// The two shapes of the program's CSV.
enum class CsvFormat {
    // RFC 4180 in UTF-8: "," between fields, no byte order mark.
    plain,
    // For a spreadsheet set to Hungarian, whose decimal separator is the
    // comma: UTF-8 behind a byte order mark (so that the accents read
    // right), ";" between fields. Counts are whole numbers written without
    // grouping, so none needs a decimal or thousands separator.
    hungarianSpreadsheet,
};

// Writes CSV in UTF-8 line by line: fields holding the separator, a quote or
// a line break are quoted; lines end in CR LF.
class CsvWriter {
public:
    // Starts the text (with the byte order mark of the spreadsheet format).
    explicit CsvWriter(CsvFormat format);

    // The next field of the line (an empty one for none).
    void field(std::u8string_view utf8);
    // The next field of the line, a whole number.
    void number(std::int64_t value);
    // Ends the line.
    void endLine();
    // The bytes written, for a file or a stream.
    std::string take() { return std::move(out_); }

private:
    char separator_;
    std::string_view quoted_;
    bool lineStarted_ = false;
    std::string out_;
};

} // namespace varnok
