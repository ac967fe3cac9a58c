/*
 * Cleans the report's lines in order and sorts them into held entries and change entries for the
 * tally. Three flags carry the open sections from line to line: each round first closes sections,
 * then collects the line, then opens sections. That order keeps a heading out of its own section.
 * Money goes to the held entries whichever section is open.
 */
#include "inventory/section_pass.hpp"

#include "inventory/clean_report_line.hpp"
#include "inventory/report_texts.hpp"
#include "report/text_ops.hpp"
#include "storage/bytes_present.hpp"
#include "report/whole_number.hpp"

#include <algorithm>
#include <string>

namespace varnok {
namespace {

constexpr long double passShare = 35;

// Which sections the lines being read lie in.
struct Sections {
    bool inCarried = false;
    bool inLost = false;
    bool inGained = false;
};

// A line's text with the bytes it holds, for quick searches.
struct Text {
    std::string_view text;
    BytesPresent bytes{text};

    bool contains(std::string_view part) const { return bytes.hasEveryByteOf(part) && firstPosition(part, text) > 0; }
};

bool beginsWithDigit(std::string_view text) { return !text.empty() && text.front() >= '0' && text.front() <= '9'; }

bool closesSections(const Text& line)
{
    // A digit alone does not keep a section open: "12 ..." still closes it when a closer stands
    // anywhere in the line.
    return !beginsWithDigit(line.text) || std::ranges::any_of(reportText::sectionClosers, [&](std::string_view closer) {
        return line.contains(closer);
    });
}

// The amount between "Pénz:" and the first " arany", followed by " arany (50)".
std::string moneyEntry(std::string_view text)
{
    // Positions count from 1: in "Pénz:120 arany" start is 1 + 5 = 6 and end is 9, which gives the
    // three bytes "120".
    const int start = firstPosition(reportText::money, text) + static_cast<int>(reportText::money.size());
    const int end = firstPosition(reportText::gold, text);
    std::string entry(piece(text, start, end - start));
    entry += reportText::moneyItem;
    return entry;
}

} // namespace

void readSections(TStringList& report, TStringList& heldLines, TStringList& changeLines, ProgressIndicator& progress)
{
    const int progressBase = progress.position();
    Sections sections;
    ReportLineCleaner cleaner;
    int processed = 0;
    // Cleaning may insert pieces after the current line, so count() is read afresh each round and
    // those pieces get their own rounds.
    do {
        const std::string_view text = cleaner.clean(report, processed);
        const Text line{text};
        // An empty line would count as not beginning with a digit, so it is kept from closing
        // anything.
        if (!text.empty() && closesSections(line))
            sections = Sections{};
        if (line.contains(reportText::money))
            heldLines.append(moneyEntry(text));
        if (!text.empty()) {
            if (sections.inCarried)
                heldLines.append(text);
            // "3 rope" is stored as "-3 rope"; the tally subtracts changes, so the start inventory
            // gains 3.
            if (sections.inLost)
                changeLines.append(std::string("-").append(text));
            if (sections.inGained)
                changeLines.append(text);
        }
        sections.inCarried = sections.inCarried || line.contains(reportText::carriedHeading);
        sections.inLost = sections.inLost || line.contains(reportText::lostHeading);
        sections.inGained = sections.inGained || line.contains(reportText::gainedHeading);

        processed = checkedAdd(processed, 1);
        const long double share = static_cast<long double>(processed) / report.count() * passShare;
        progress.setPosition(progressPosition(progressBase, share));
    } while (processed != report.count());
}

} // namespace varnok
