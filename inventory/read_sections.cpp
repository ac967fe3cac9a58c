// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/read_sections.hpp"

#include "inventory/progress_shares.hpp"
#include "inventory/report_line_cleaner.hpp"
#include "inventory/report_texts.hpp"
#include "report/text_ops.hpp"
#include "report/whole_number.hpp"
#include "storage/bytes_present.hpp"

#include <algorithm>
#include <string>

namespace varnok {
namespace {

// Which sections the lines being read lie in.
struct Sections {
    bool inCarried = false;
    bool inLost = false;
    bool inGained = false;
};

// A line's text with the bytes it holds, for quick searches.
struct Text {
    std::string_view text;
    // Initialised from text, so text must stay declared before it.
    BytesPresent bytes{text};

    // Positions count from 1 and 0 means not found. The byte test comes first and spares the
    // search when the line lacks a byte of part.
    bool contains(std::string_view part) const { return bytes.hasEveryByteOf(part) && firstPosition(part, text) > 0; }
};

bool beginsWithDigit(std::string_view text) { return !text.empty() && text.front() >= '0' && text.front() <= '9'; }

bool closesSections(const Text& line)
{
    // A line that starts with a digit closes the sections only when it holds one of the closers.
    // Empty text counts as closing here, so readSections rules it out before it asks.
    return !beginsWithDigit(line.text) ||
           std::ranges::any_of(sectionClosers, [&](std::string_view closer) { return line.contains(closer); });
}

// The amount between "Pénz:" and the first " arany", followed by " arany (50)".
std::string moneyEntry(std::string_view text)
{
    // With positions counted from 1, a label of 5 bytes found at position 1 gives start 6; if the
    // text after the amount is found at position 9, the piece is 9 - 6 = 3 bytes long.
    const int start = firstPosition(moneyLabel, text) + static_cast<int>(moneyLabel.size());
    const int end = firstPosition(goldAfterAmount, text);
    std::string entry(piece(text, start, end - start));
    entry += moneyItem;
    return entry;
}

} // namespace

void readSections(TStringList& report, TStringList& heldLines, TStringList& changeLines, ProgressIndicator& progress,
                  EntryLines* entryLines)
{
    const int progressBase = progress.position();
    Sections sections;
    ReportLineCleaner cleaner;
    int processed = 0;
    int fileLine = 0;
    int piecesAhead = 0; // pieces cut off the current file line, not yet visited
    do {
        const int countBefore = report.count();
        const std::string_view text = cleaner.clean(report, processed);
        if (entryLines) {
            // The pieces a cleaning cuts off stand right after their line.
            if (piecesAhead > 0)
                --piecesAhead;
            else
                ++fileLine;
            // A line cut once raises this to 1. Visiting its piece takes it back to 0 and leaves
            // fileLine alone, and a cut within that piece raises it to 1 again.
            piecesAhead += report.count() - countBefore;
        }
        const Text line{text};
        // Sections close before the line is collected and open after it, so a closing line is not
        // collected under the section it ends, nor a heading under the one it starts. Empty text
        // leaves them open.
        if (!text.empty() && closesSections(line))
            sections = Sections{};
        if (line.contains(moneyLabel))
            heldLines.append(moneyEntry(text));
        if (!text.empty()) {
            if (sections.inCarried)
                heldLines.append(text);
            if (sections.inLost)
                changeLines.append(std::string("-").append(text));
            if (sections.inGained)
                changeLines.append(text);
        }
        if (entryLines) {
            // resize gives fileLine only to the slots this line added, none or several; the
            // numbers noted for earlier entries stay.
            entryLines->held.resize(static_cast<std::size_t>(heldLines.count()), fileLine);
            entryLines->changes.resize(static_cast<std::size_t>(changeLines.count()), fileLine);
        }
        sections.inCarried = sections.inCarried || line.contains(carriedHeading);
        sections.inLost = sections.inLost || line.contains(lostHeading);
        sections.inGained = sections.inGained || line.contains(gainedHeading);

        processed = checkedAdd(processed, 1);
        // The count is read anew after each line because the cleaning may have inserted pieces,
        // which also have to be visited.
        progress.setPosition(progressPosition(progressBase, processed, report.count(), sectionPassShare));
    } while (processed != report.count());
}

} // namespace varnok
