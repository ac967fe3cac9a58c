// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/rules_model.hpp"

#include "report/code_page.hpp"
#include "report/cp1250.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace varnok::model {
namespace {

using namespace varnok::literals;
using Lines = std::vector<std::string>;
// Works out in plain steps how a comparison of two turn reports ends: with a listing, an error or
// a refusal. Bytes pass through asRead and splitLines into lines; kiszed cleans these, picks out
// held and changed items and tallies them into start and end inventories; kivon subtracts the
// earlier end from the later start and writes the listing. One Bar runs through the whole
// comparison, so the order of steps shows in its positions. A broken rule throws a Failure, which
// runComparison and extractEndInventory turn into a message.
constexpr auto npos = std::string::npos;

// A failure that ends the run, with the message the error box shows.
struct Failure {
    std::string message;
};

// ---- Whole numbers ---------------------------------------------------------

std::int32_t fitted(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw Failure{"Integer overflow"};
    return static_cast<std::int32_t>(value);
}

// Widening one operand first makes this a 64-bit sum, so it cannot wrap before fitted looks at it:
// 2147483647 + 1 arrives as 2147483648 and fails.
std::int32_t add(std::int32_t a, std::int32_t b) { return fitted(std::int64_t{a} + b); }
std::int32_t subtract(std::int32_t a, std::int32_t b) { return fitted(std::int64_t{a} - b); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Blanks, then a signed decimal number or "$", "x", "X", "0x", "0X" and hex
// digits read as a 32-bit pattern, filling the text to its end.
std::int32_t parse(const std::string& text)
{
    // The message quotes the text as given, so it is built before the leading blanks are skipped.
    // Trailing blanks are not skipped and make the text invalid.
    const Failure invalid{"'" + text + "' is not a valid integer value"};
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    if (at == text.size())
        throw invalid;
    const std::string rest = text.substr(at);
    std::size_t digitsFrom = 0;
    bool hex = false;
    bool negative = false;
    // A sign goes with decimal digits only: in "-$10" the "$" stands where a digit must be and is
    // refused.
    if (rest[0] == '-' || rest[0] == '+') {
        negative = rest[0] == '-';
        digitsFrom = 1;
    } else if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') {
        hex = true;
        digitsFrom = 1;
    } else if (rest.size() > 1 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        hex = true;
        digitsFrom = 2;
    }
    // A sign or prefix with nothing after it, such as "-" or "0x", is no number.
    if (digitsFrom == rest.size())
        throw invalid;
    std::uint64_t value = 0;
    for (std::size_t i = digitsFrom; i < rest.size(); ++i) {
        const int digit = hex ? hexValue(rest[i]) : (isDigit(rest[i]) ? rest[i] - '0' : -1);
        if (digit < 0)
            throw invalid;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        // Stopping once the value passes 32 bits keeps the 64-bit product of the next round from
        // overflowing. Leading zeros add nothing, so a count may have hundreds of them.
        if (value > 0xFFFFFFFFULL)
            throw invalid;
    }
    // The bits are taken as they are: "$FFFFFFFF" gives -1 and "x1F" gives 31.
    if (hex)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    // Decimals up to 4294967295 get through the loop, so the signed range is checked here:
    // "-2147483648" fits, "2147483648" does not.
    const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    if (signedValue < std::numeric_limits<std::int32_t>::min() ||
        signedValue > std::numeric_limits<std::int32_t>::max())
        throw invalid;
    return static_cast<std::int32_t>(signedValue);
}

// A lookup gives an empty text for a name that is not in the list, and that counts as zero.
std::int32_t parseOrZero(const std::string& text) { return text.empty() ? 0 : parse(text); }

std::string write(std::int32_t number) { return std::to_string(number); }

std::string writeInField(std::int32_t number)
{
    // Pads on the left to six characters, sign included, so -12 gets three blanks. A longer number
    // is kept whole: 1000000 takes seven.
    const std::string written = write(number);
    return written.size() < 6 ? std::string(6 - written.size(), ' ') + written : written;
}

// ---- Progress --------------------------------------------------------------

// The bar, remembering every position set.
struct Bar {
    // Where the bar stands now; kiszed and kivon read it as the base for their shares.
    int position = 0;
    std::vector<int> positions;

    void set(int to)
    {
        position = to;
        positions.push_back(to);
    }
    void advance(int by) { set(add(position, by)); }
    // base + done / total * share, in the 80-bit extended format, rounded to
    // the nearest whole number, an exact half to the even one.
    void setShare(int base, int done, int total, int share)
    {
        // A long double of another width could round the quotient differently and move a position
        // by one.
        static_assert(std::numeric_limits<long double>::digits == 64, "the model needs the 80-bit extended format");
        // Dividing before multiplying is part of the rule, as the other order could round
        // differently. The total must not be zero; the loops that call this run with at least one
        // line or entry.
        const long double quotient = static_cast<long double>(done) / static_cast<long double>(total);
        const long double product = quotient * static_cast<long double>(share);
        // With 1 of 2 done, a share of 35 gives 17.5 and so 18, while a share of 5 gives 2.5 and
        // so 2.
        const auto rounded = static_cast<std::int64_t>(std::nearbyintl(product)); // ties to even
        const std::int64_t sum = std::int64_t{base} + rounded;
        if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max())
            throw Failure{"Range check error"};
        set(static_cast<int>(sum));
    }
};

// ---- Text --------------------------------------------------------------

std::string replaceAll(const std::string& text, std::string_view pattern, std::string_view replacement)
{
    // One pass from left to right that does not look again at what it has put in, so three blanks
    // under "two become one" leave two. The pattern must not be empty, or the search would not
    // move on.
    std::string result;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(pattern, from)) != npos; from = at + pattern.size())
        result.append(text, from, at - from).append(replacement);
    return result.append(text, from);
}

std::string trim(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    // The cast matters where char is signed: accented bytes would be negative there and be trimmed
    // like control characters.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.substr(begin, end - begin);
}

bool holds(const std::string& text, std::string_view pattern) { return text.find(pattern) != npos; }

// A file's bytes as lines: a line ends at CR, LF, CR LF or NUL, and a NUL
// ends the whole text.
Lines splitLines(const std::string& bytes)
{
    // Without a NUL, find gives npos and the whole text is kept.
    const std::string text = bytes.substr(0, bytes.find('\0'));
    Lines lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        // CR LF is one line end, so its LF is stepped over. The bytes CR LF LF CR thus make three
        // empty lines.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines.push_back(std::exchange(line, {}));
    }
    // Text after the last line end is a line of its own, but a text that ends in a line end gets
    // no empty line after it.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// ---- The report as saved -------------------------------------------------

// The code point of a well-formed UTF-8 sequence at text[at], moving at past
// it; nothing for an ill-formed one (a stray or missing continuation byte, an
// overlong form, a surrogate, beyond U+10FFFF).
std::optional<char32_t> nextCharacter(const std::string& text, std::size_t& at)
{
    // The caller must pass a position inside the text. On an ill-formed sequence the position is
    // left where it was. The bytes C3 A9, for example, give (0x03 << 6) | 0x29 = 0xE9.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t character = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, character = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, character = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, character = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Checked before the loop, which would otherwise read past the end of a sequence cut short.
    if (at + length > text.size())
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        character = (character << 6) | (byte(at + i) & 0x3F);
    }
    // The lead byte ranges alone let some bad forms through: E0 80 80 would decode to 0, which the
    // smallest value for three bytes catches.
    if (character < smallest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    at += length;
    return character;
}

bool wellFormedUtf8(const std::string& text)
{
    // There is no step in the loop head because nextCharacter moves the position itself.
    for (std::size_t at = 0; at < text.size();)
        if (!nextCharacter(text, at))
            return false;
    return true;
}

// The code page 1250 byte of a character: ASCII, the table's upper half, or
// the control character of the number of a byte the table leaves undefined.
std::optional<char> codePageByte(char32_t character)
{
    if (character < 0x80)
        return static_cast<char>(character);
    // A 0 in the table marks an undefined byte, which pairs with the control character of the same
    // number: U+0081 becomes 0x81.
    for (std::size_t i = 0; i < cp1250UpperHalf.size(); ++i)
        if (cp1250UpperHalf[i] == character || (cp1250UpperHalf[i] == 0 && character == 0x80 + i))
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// A report's bytes as the rules read them: up to the first NUL; UTF-8 (a
// byte order mark, or well-formed with a byte beyond ASCII) in code page
// 1250; then, where "<BR>" is nowhere but "<br>" is, the game's letter case.
std::string asRead(const std::string& bytes)
{
    // Cutting at the NUL comes first, so bytes after it have no say in whether the text is UTF-8.
    std::string text = bytes.substr(0, bytes.find('\0'));
    const std::string mark = "\xEF\xBB\xBF";
    const bool marked = text.starts_with(mark);
    const bool beyondAscii = std::any_of(text.begin(), text.end(), [](char c) { return c & 0x80; });
    // Only a text with the mark is refused for being ill-formed. Without the mark, such a text is
    // taken to be in code page 1250 already.
    if (marked && !wellFormedUtf8(text))
        throw Failure{std::string("A jelentés UTF-8 jelöléssel kezdődik, de ez a sora nem UTF-8"_cp)};
    if (marked || (beyondAscii && wellFormedUtf8(text))) {
        std::string converted;
        // Both ways into this block have found the whole text well-formed, so nextCharacter yields
        // a character here. It also moves the position on.
        for (std::size_t at = marked ? mark.size() : 0; at < text.size();) {
            const std::optional<char> byte = codePageByte(*nextCharacter(text, at));
            if (!byte)
                throw Failure{std::string("Ez az UTF-8 jelentés nem írható át az 1250-es kódlapra"_cp)};
            converted += *byte;
        }
        text = converted;
    }
    // A single "<BR>" keeps the text as it is. "</tr>" is raised only together with "<br>", as
    // cleanLine looks for the capital forms of both.
    if (!holds(text, "<BR>") && holds(text, "<br>"))
        text = replaceAll(replaceAll(text, "<br>", "<BR>"), "</tr>", "</TR>");
    return text;
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // Folds the 26 ASCII letters alone; accented letters have to match byte for byte.
    const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

// The bytes of the file named so, in any letter case.
std::optional<std::string> fileNamed(const std::vector<ReportFile>& folder, const std::string& name)
{
    // If two names differ in letter case alone, the one that comes first in the folder is taken.
    for (const ReportFile& file : folder)
        if (sameIgnoringAsciiCase(file.name, name))
            return file.bytes;
    return std::nullopt;
}

// ---- Tally lists ---------------------------------------------------------

class TallyList {
public:
    // Keeps a reference, so the collator must outlive the list.
    explicit TallyList(const UCollator& collator) : collator_(collator) {}

    Lines lines;

    int compare(const std::string& a, const std::string& b) const
    {
        // ICU compares UTF-16, so both texts leave code page 1250 first. Zero means equal under
        // the collator, which can hold for texts whose bytes differ.
        const std::u16string left = cp1250ToUtf16(a);
        const std::u16string right = cp1250ToUtf16(b);
        return ucol_strcoll(&collator_, left.data(), static_cast<int32_t>(left.size()), right.data(),
                            static_cast<int32_t>(right.size()));
    }

    // The first line whose name (its text before its first "=") compares
    // equal to name; -1 when there is none.
    int find(const std::string& name) const
    {
        // A line without "=" has no name and is passed over; kivon relies on this while it
        // rewrites its result.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::size_t equals = lines[i].find('=');
            if (equals != npos && compare(lines[i].substr(0, equals), name) == 0)
                return static_cast<int>(i);
        }
        return -1;
    }

    // What follows the first "=" of the line found; empty when none is.
    std::string value(const std::string& name) const
    {
        const int at = find(name);
        return at < 0 ? std::string()
                      : lines[static_cast<std::size_t>(at)].substr(lines[static_cast<std::size_t>(at)].find('=') + 1);
    }

    void setValue(const std::string& name, const std::string& value)
    {
        // A match is rewritten with the name as given now, so setting "KARD" to 5 over "kard=2"
        // leaves "KARD=5". An empty value removes the entry, while "0" keeps it. New names go to
        // the end, so the list needs sorting afterwards.
        const int at = find(name);
        if (value.empty()) {
            if (at >= 0)
                lines.erase(lines.begin() + at);
        } else if (at >= 0) {
            lines[static_cast<std::size_t>(at)] = name + "=" + value;
        } else {
            lines.push_back(name + "=" + value);
        }
    }

    // The quicksort whose steps decide where equal lines end.
    void sort()
    {
        // Whole lines are compared, "=" and count included, so entries of one name are also
        // ordered by what follows it.
        if (lines.size() > 1)
            sortRange(0, static_cast<int>(lines.size()) - 1);
    }

private:
    void sortRange(int lo, int hi)
    {
        int i = 0;
        do {
            i = lo;
            int j = hi;
            // The pivot is kept as an index and not as a copy of the line, so the swap below has
            // to move the index along with the line.
            int p = (lo + hi) / 2;
            do {
                while (compare(lines[i], lines[p]) < 0)
                    ++i;
                while (compare(lines[j], lines[p]) > 0)
                    --j;
                if (i <= j) {
                    std::swap(lines[i], lines[j]);
                    // For the lines b, a the pivot is at 0; the swap gives a, b and the index
                    // becomes 1, still pointing to b.
                    if (p == i)
                        p = j;
                    else if (p == j)
                        p = i;
                    ++i;
                    --j;
                }
            } while (i <= j);
            // The left part is sorted by recursion and the right part by another round of the
            // outer loop.
            if (lo < j)
                sortRange(lo, j);
            lo = i;
        } while (i < hi);
    }

    const UCollator& collator_;
};

// The text before the first "=" (the whole text without one), and after it.
std::string nameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }
std::string countOf(const std::string& entry)
{
    // For "a=b=1" this is "b=1" and the name is "a". An entry without "=" has an empty count.
    const std::size_t equals = entry.find('=');
    return equals == npos ? std::string() : entry.substr(equals + 1);
}

// ---- Cleaning a report line ---------------------------------------------

// Removes the opening text through the first "]" within 255 characters of
// it, again and again.
std::string removeRemarks(std::string text, std::string_view opening)
{
    for (;;) {
        const std::size_t from = text.find(opening);
        if (from == npos)
            return text;
        // The window counts from the start of the opening text. If the first opening found has no
        // "]" in it, the work stops there, even if later ones could be closed.
        const std::size_t close = text.substr(from, 255).find(']');
        if (close == npos)
            return text;
        text.erase(from, close + 1);
    }
}

// Every "<" through the first ">" after it; a ">" with no "<" before it stays.
std::string removeMarkup(std::string text)
{
    for (;;) {
        const std::size_t open = text.find('<');
        const std::size_t close = open == npos ? npos : text.find('>', open);
        if (close == npos)
            return text;
        text.erase(open, close - open + 1);
    }
}

// The cleaned text of line index; what a cut leaves over goes into the list
// right after the line.
std::string cleanLine(Lines& report, std::size_t index)
{
    std::string text = trim(report[index]);
    // The rest after "<BR>" goes in uncleaned and is cleaned when the caller reaches the next
    // index, so callers must read the list's size afresh.
    if (const std::size_t br = text.find("<BR>"); br != npos) {
        report.insert(report.begin() + static_cast<std::ptrdiff_t>(index) + 1, text.substr(br + 4));
        text.erase(br);
    }
    // Has to come before the markup is removed, or the words on both sides of "</TR>" would run
    // together.
    text = replaceAll(text, "</TR>", " ");
    // Markup goes before "&lt;" and "&gt" become brackets, so that a name written with them
    // survives this cleaning.
    text = removeMarkup(text);
    text = replaceAll(text, "&nbsp;", " ");
    text = replaceAll(text, "&lt;", "<");
    text = replaceAll(text, "&gt", ">");
    text = replaceAll(text, "&copy", "©"_cp);
    text = replaceAll(text, "$", "");
    text = replaceAll(text, "#", "");
    // The contents of a bag stay and the note on free room goes: "2 zsák [benne 3 alma, fér még
    // 5]" loses "[benne " here and becomes "2 zsák 3 alma" after the next steps.
    text = replaceAll(text, "[bennük "_cp, "");
    text = replaceAll(text, "[benne ", "");
    text = removeRemarks(text, ", fér még"_cp);
    text = removeRemarks(text, "[üres"_cp);
    text = replaceAll(text, " * ", " ");
    text = replaceAll(text, " + ", " ");
    text = replaceAll(text, "korty ", "");
    text = replaceAll(text, " csepp ", " ");
    // A pass halves a run of blanks, rounding up, so ten passes bring a run of up to 1024 down to
    // one.
    for (int pass = 0; pass < 10; ++pass)
        text = replaceAll(text, "  ", " ");
    // Splits "5 bőrvért (kopott) 3 nyíl" after the parenthesis. The rest goes in ahead of what
    // "<BR>" cut off, which keeps the order of the text. It is cleaned a second time on its turn:
    // from "2 A (3) 1 &lt;b&gt B" the rest is "1 <b> B", which then loses "<b>" as markup.
    if (const std::size_t parenthesis = text.find(") "); parenthesis != npos) {
        report.insert(report.begin() + static_cast<std::ptrdiff_t>(index) + 1, text.substr(parenthesis + 2));
        text.erase(parenthesis + 1);
    }
    // A line that held nothing but a category heading ends up empty, and kiszed does not close a
    // section at an empty line.
    for (const std::string_view heading :
         {"Páncélok és pajzsok"_cp, "Fegyverek és lövedékek"_cp, "Ékszerek és egyéb csecsebecsék"_cp,
          "Eszközök, használati tárgyak, készletek"_cp, "Löttyök és porok, tartóstul"_cp,
          "Egyéb bigyók és gyanús csúnyaságok"_cp})
        text = replaceAll(text, heading, "");
    return trim(text);
}

// ---- Refusing a file that is no turn report ----------------------------------

// True when some line, cleaned as the section reader cleans it (the pieces
// its cuts leave over included), holds a heading, a closing text or the money
// label; a report without lines counts as one, as the section reader fails
// on it with an error of its own.
bool isTurnReport(Lines report)
{
    const std::string_view texts[] = {"NÁLAD LÉVŐ TÁRGYAK"_cp,
                                      "A FORDULÓ ELEJÉN MÉG MEGVOLT..."_cp,
                                      "EBBEN A FORDULÓBAN KERÜLT HOZZÁD..."_cp,
                                      "Pénz:"_cp,
                                      "TÁRGYAID A BANK SZÉFJÉBEN"_cp,
                                      "Összsúly:"_cp,
                                      "E körben tett lépéseid térképe"_cp};
    // The size is read in each round because cleanLine may add lines. The report is a copy, so the
    // caller's lines do not change.
    for (std::size_t i = 0; i < report.size(); ++i) {
        const std::string text = cleanLine(report, i);
        for (const std::string_view sectionText : texts)
            if (holds(text, sectionText))
                return true;
    }
    // A report with lines gets here when no text was found and gives false; one without lines
    // gives true.
    return report.empty();
}

// ---- kiszed: sections and tally -------------------------------------------

struct Inventories {
    // The start is the end inventory with the turn's changes taken back out.
    TallyList start, end;
};

Inventories kiszed(Lines report, Bar& bar, const UCollator& collator)
{
    const std::string_view carried = "NÁLAD LÉVŐ TÁRGYAK"_cp;
    const std::string_view lost = "A FORDULÓ ELEJÉN MÉG MEGVOLT..."_cp;
    const std::string_view gained = "EBBEN A FORDULÓBAN KERÜLT HOZZÁD..."_cp;
    const std::string_view closers[] = {"Összsúly:"_cp, lost, gained, "E körben tett lépéseid térképe"_cp};
    const std::string_view money = "Pénz:"_cp;

    // Held fixed for the loop, since setShare counts from this base and not from the last
    // position.
    const int base = bar.position;
    bool inCarried = false, inLost = false, inGained = false;
    Lines held, changes;
    std::size_t processed = 0;
    do {
        // Met by a report without lines, as the loop body runs before its condition is tested; the
        // message then names index 0.
        if (processed >= report.size())
            throw Failure{"List index out of bounds (" + std::to_string(processed) + ")"};
        const std::string text = cleanLine(report, processed);
        if (!text.empty()) {
            // A line that does not begin with a digit ends the open section, as does a closing
            // text anywhere in it. This comes before the line is stored, so the closing line
            // itself is not counted as an item.
            bool closes = !isDigit(text[0]);
            for (const std::string_view closer : closers)
                closes = closes || holds(text, closer);
            if (closes)
                inCarried = inLost = inGained = false;
        }
        // Money counts inside and outside the sections: "Pénz:160 arany" is held as "160 arany
        // (50)". Without an amount the line begins with a blank, its count is empty and the tally
        // below fails on it.
        if (holds(text, money)) {
            const std::size_t from = text.find(money) + money.size();
            const std::size_t gold = text.find(" arany");
            const std::string amount = gold != npos && gold > from ? text.substr(from, gold - from) : std::string();
            held.push_back(amount + " arany (50)");
        }
        if (inCarried && !text.empty())
            held.push_back(text);
        // The sign joins the count, so a lost "1 kard" becomes "-1 kard" and adds one when it is
        // subtracted later.
        if (inLost && !text.empty())
            changes.push_back("-" + text);
        if (inGained && !text.empty())
            changes.push_back(text);
        // Sections open after the line has been stored, so a heading is not taken for an item. One
        // line may open more than one section.
        inCarried = inCarried || holds(text, carried);
        inLost = inLost || holds(text, lost);
        inGained = inGained || holds(text, gained);
        ++processed;
        // The total grows with each cut, so the bar can step back. In the last round done equals
        // total, which ends the loop at base + 35.
        bar.setShare(base, static_cast<int>(processed), static_cast<int>(report.size()), 35);
    } while (processed != report.size());

    // An item line: the count before its first blank, the name after it.
    const auto countText = [](const std::string& line) {
        // A line without a blank has no count and is a name as a whole; parse then fails on the
        // empty text.
        const std::size_t blank = line.find(' ');
        return blank == npos ? std::string() : line.substr(0, blank);
    };
    const auto itemName = [](const std::string& line) {
        const std::size_t blank = line.find(' ');
        return blank == npos ? line : line.substr(blank + 1);
    };

    Inventories inventories{TallyList(collator), TallyList(collator)};
    TallyList& end = inventories.end;
    for (const std::string& line : held) {
        // The line's own count is read before the stored total, which decides the error shown when
        // both are bad. "2 kard" and "3 KARD" end as the single entry "KARD=5".
        const std::int32_t count = parse(countText(line));
        const std::string name = itemName(line);
        end.setValue(name, write(add(parseOrZero(end.value(name)), count)));
    }
    end.sort();
    bar.advance(1);

    TallyList changeEntries(collator);
    // Appended and not set by name, so two losses of one item stay two entries and both are taken
    // out below.
    for (const std::string& line : changes)
        changeEntries.lines.push_back(itemName(line) + "=" + countText(line));
    changeEntries.sort();
    bar.advance(1);

    TallyList& start = inventories.start;
    // Starts from the sorted end inventory, so that items without a change carry over as they are.
    start.lines = end.lines;
    for (const std::string& entry : changeEntries.lines) {
        const std::int32_t change = parse(countOf(entry)); // each entry's own count
        const std::string name = nameOf(entry);
        // With X at 5, changes of -1 and 2 give 6 and then 4. An item that is not in the end
        // inventory counts from zero, so a lost 2 appears as 2.
        start.setValue(name, write(subtract(parseOrZero(start.value(name)), change)));
    }
    start.sort();
    // From base 10 the loop ends at 45, and the three steps after it at 46, 47 and 50. The second
    // report runs from 50 to 90 in the same way.
    bar.advance(3);
    return inventories;
}

// ---- kivon and the listing --------------------------------------------------

Lines kivon(const TallyList& from, const TallyList& subtracted, Bar& bar, const UCollator& collator)
{
    TallyList result(collator);
    const int firstBase = bar.position;
    const int firstCount = static_cast<int>(subtracted.lines.size());
    // The first pass goes by the subtracted list and so finds items that are gone from the other;
    // the second finds those that are new. For a name in both, the second pass works out the same
    // difference and writes it again.
    for (int i = 0; i < firstCount; ++i) {
        const std::string name = nameOf(subtracted.lines[static_cast<std::size_t>(i)]);
        const std::int32_t s = parse(subtracted.value(name));
        const std::int32_t m = parseOrZero(from.value(name));
        const std::string difference = write(subtract(m, s));
        // An unchanged item gets no entry, which keeps it out of the listing.
        if (difference != "0")
            result.setValue(name, difference);
        // The index counts from 0, so the last entry falls short of the full share: two entries
        // give base + 0 and base + 2.
        bar.setShare(firstBase, i, firstCount, 5);
    }
    // Starts wherever the first pass left the bar, which has not moved if there was nothing to
    // subtract.
    const int secondBase = bar.position;
    const int secondCount = static_cast<int>(from.lines.size());
    for (int i = 0; i < secondCount; ++i) {
        const std::string name = nameOf(from.lines[static_cast<std::size_t>(i)]);
        const std::int32_t m = parse(from.value(name));
        const std::int32_t s = parseOrZero(subtracted.value(name));
        const std::string difference = write(subtract(m, s));
        if (difference != "0")
            result.setValue(name, difference);
        bar.setShare(secondBase, i, secondCount, 5);
    }
    result.sort();
    // Entries are rewritten in place while values are still looked up in the same list. This works
    // because a finished line such as "     3 kard" holds no "=" and find passes it over.
    for (std::string& entry : result.lines) {
        const std::string name = nameOf(entry);
        entry = writeInField(parse(result.value(name))) + " " + name;
    }
    // The listing thus has at least one line, also when nothing changed.
    if (result.lines.empty())
        result.lines.emplace_back("Nincs változás!"_cp);
    return result.lines;
}

} // namespace

std::string RunOutcome::resultFile() const
{
    std::string bytes;
    for (const std::string& line : listing)
        bytes.append(line).append("\r\n");
    return bytes;
}

RunOutcome runComparison(const std::optional<std::string>& previous, const std::optional<std::string>& current,
                         int turn, const UCollator& collator)
{
    RunOutcome outcome;
    Bar bar;
    try {
        bar.set(0);
        // The result is dropped; the call is there to fail with "Integer overflow" when the turn
        // has no number before it, after position 0 is recorded.
        subtract(turn, 1); // the previous turn's report name
        // The previous report is converted first, so when both are unreadable its message is the
        // one shown and the bar stops at 0.
        const std::optional<std::string> previousText = previous ? std::optional(asRead(*previous)) : std::nullopt;
        bar.set(5);
        const std::optional<std::string> currentText = current ? std::optional(asRead(*current)) : std::nullopt;
        bar.set(10);
        // Comes after both conversions, so a report that cannot be read ends in its error even if
        // the other one is missing. A refusal leaves the positions 0, 5 and 10.
        if (!previousText || !currentText) {
            outcome.kind = RunOutcome::Kind::refusal;
            outcome.message = std::string("Két egymást követő fordulóra van szükségem!"_cp);
        } else {
            // Both files are judged before either is tallied, so a refused current report leaves
            // no progress beyond 10.
            if (!isTurnReport(splitLines(*previousText)) || !isTurnReport(splitLines(*currentText)))
                throw Failure{std::string("Ez a fájl nem fordulójelentés"_cp)};
            const Inventories before = kiszed(splitLines(*previousText), bar, collator);
            const Inventories now = kiszed(splitLines(*currentText), bar, collator);
            // Sets the start of this turn against the end of the last one, so the turn's own lost
            // and gained items, already taken out of the start, do not show up as changes.
            outcome.listing = kivon(now.start, before.end, bar, collator);
            bar.set(100);
        }
    } catch (const Failure& failure) {
        // The listing is still empty here, while the positions recorded up to the failure are kept
        // below.
        outcome.kind = RunOutcome::Kind::error;
        outcome.message = failure.message;
    }
    outcome.positions = bar.positions;
    return outcome;
}

RunOutcome runComparison(const std::vector<ReportFile>& folder, std::string_view code, int turn,
                         const UCollator& collator)
{
    const auto report = [&](int number) {
        // Adding "l" to this name gives ".html", which is tried when no ".htm" file is found.
        const std::string name = std::string(code) + "_" + write(number) + ".htm";
        const std::optional<std::string> htm = fileNamed(folder, name);
        return htm ? htm : fileNamed(folder, name + "l");
    };
    return runComparison(report(turn - 1), report(turn), turn, collator);
}

Extraction extractEndInventory(const std::string& bytes, const UCollator& collator)
{
    Bar bar;
    try {
        const std::string report = asRead(bytes);
        if (!isTurnReport(splitLines(report)))
            throw Failure{std::string("Ez a fájl nem fordulójelentés"_cp)};
        // The bar is needed by kiszed but its positions are dropped here. The empty message goes
        // with a list that has been read.
        return {kiszed(splitLines(report), bar, collator).end.lines, {}};
    } catch (const Failure& failure) {
        return {std::nullopt, failure.message};
    }
}

} // namespace varnok::model
