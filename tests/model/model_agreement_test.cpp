// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program against the plain model of its rules, on hand-made report
// pairs that reach the corners of the rules: names holding "=", spellings
// equal by letter case or by ignorable characters, overflow, bad counts,
// empty and missing reports, long chains of cuts.
#include "history/end_inventory_reader.hpp"
#include "model/program_outcome.hpp"
#include "model/rules_model.hpp"
#include "report/code_page.hpp"
#include "report/cp1250.hpp"
#include "report/name_comparison.hpp"
#include "support/collators.hpp"
#include "support/temp_dir.hpp"
#include "support/turn_report_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace varnok {
namespace {

using namespace varnok::literals;

// Runs the program and the rules model on the same reports and fails where they end differently.
// Three builders make pairs of previous and current report bytes, and every pair goes through both
// parameterised tests: one compares the whole comparison run, the other the end inventory read
// from each report on its own. A pair may also pin an error message. The last test leaves the
// pairs aside and checks which file of a folder is taken as a turn's report.
const std::string carried(std::string_view("NÁLAD LÉVŐ TÁRGYAK"_cp));
const std::string lost(std::string_view("A FORDULÓ ELEJÉN MÉG MEGVOLT..."_cp));
const std::string gained(std::string_view("EBBEN A FORDULÓBAN KERÜLT HOZZÁD..."_cp));

// Ends each text with CR LF, the last one too, so a report built here has no unfinished last line.
std::string lines(std::initializer_list<std::string_view> texts)
{
    std::string bytes;
    for (const std::string_view text : texts)
        bytes.append(text).append("\r\n");
    return bytes;
}

// A report that carries the given item lines.
std::string carrying(std::initializer_list<std::string_view> items)
{
    // The heading opens the carried section; without it the item lines would lie outside a section
    // and not be counted.
    std::string bytes = lines({"<HTML>", carried});
    for (const std::string_view item : items)
        bytes.append(item).append("\r\n");
    return bytes;
}

// Reads the carried heading during static initialisation, so it has to stay below that constant.
const std::string oneSword = carrying({"1 kard"});

// A report left as nullopt means that no file is written for its turn, while an empty string is a
// file of no bytes. Turn 2 makes the files those of turns 1 and 2. A case that pins no error is
// still held against the model's result.
struct Pair {
    const char* label;
    std::optional<std::string> previous;
    std::optional<std::string> current;
    std::int32_t turn = 2;
    // The error the run must end in, where the case pins one.
    std::optional<std::string> error = std::nullopt;
};

void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.label; }

// The line "123456 ab=1" has the name "ab=1" and is stored as "ab=1=123456". Looking up "ab" stops
// at the first "=", matches that entry and gets "1=123456" as its count.
const std::string equalsError = "'1=123456' is not a valid integer value";

// The lookup of a name that an entry holding "=" carries before its "=":
// the entry's value is read and is no number. In either report, spelled
// alike or equal by letter case or ignorable characters.
std::vector<Pair> equalsSignPairs()
{
    std::vector<Pair> pairs;
    // The literals are broken after the hex escapes because the "b" would otherwise be read as one
    // more hex digit.
    const struct {
        const char* label;
        std::string plainName;
    } spellings[] = {
        {"same spelling", "ab"},
        {"other letter case", "AB"},
        {"soft hyphen", "a\xAD"
                        "b"},
        {"undefined byte", "a\x81"
                           "b"},
    };
    for (const auto& spelling : spellings) {
        // The entry holding "=" comes first, so summing the second line looks up its name and
        // meets that entry. The four spellings compare as equal to "ab", so they share one error.
        const std::string names = carrying({"123456 ab=1", "1000000 " + spelling.plainName});
        // The same lines stand in the current report, then in the previous one, then in both,
        // since the error has to end the run whichever report holds them.
        pairs.push_back({spelling.label, oneSword, names, 2, equalsError});
        pairs.push_back({spelling.label, names, oneSword, 2, equalsError});
        pairs.push_back({spelling.label, names, names, 2, equalsError});
        // The plain entry first: the lookup finds it, and the entry holding
        // "=" is met later (in kivon, where it comes first after the sort).
        pairs.push_back({spelling.label, oneSword, carrying({"1000000 " + spelling.plainName, "123456 ab=1"})});
        // No error is pinned here; the model's own ending is what the program has to match.
        pairs.push_back({spelling.label, carrying({"1000000 " + spelling.plainName, "123456 ab=1"}), oneSword});
    }
    // The spelling with the ignorable character holds the "=".
    pairs.push_back({"ignorable in the = entry", oneSword,
                     carrying({"123456 a\xAD"
                               "b=1",
                               "1000000 ab"}),
                     2, equalsError});
    // In the lost and gained sections the start inventory's lookups meet it.
    pairs.push_back({"= in the lost section", oneSword, lines({carried, "5 ab", lost, "2 ab=1", "3 ab"})});
    // The start inventory begins with "ab=1=5". Taking out the gained "2 ab" looks up "ab" and
    // gets "1=5", which is no number.
    pairs.push_back({"= in the gained section", oneSword, lines({carried, "5 ab=1", gained, "2 ab"})});
    // A name holding "=" that no lookup meets.
    pairs.push_back({"= alone", carrying({"2 x=y"}), carrying({"3 x=y", "1 kard"})});
    return pairs;
}

std::vector<Pair> cornerPairs()
{
    // One line of 60 items, "1 item0 (0) 2 item1 (1) ...", that cleaning cuts after each ") "
    // until 60 lines stand in its place. The number in parentheses makes the names distinct, so
    // none are summed.
    const std::string longChain = [] {
        std::string line = "<TR><TD>";
        for (int i = 0; i < 60; ++i)
            line += std::to_string(i % 7 + 1) + " item" + std::to_string(i % 9) + " (" + std::to_string(i) + ") ";
        return line;
    }();
    // Forty pieces of one item, cut at "<BR>". The counts run 1, 2, 3 over and over, so they add
    // up to 13 * 6 + 1 = 79. The "&nbsp;" puts a blank before some counts, which cleaning has to
    // trim away.
    const std::string breaks = [] {
        std::string line;
        for (int i = 0; i < 40; ++i)
            line += std::to_string(i % 3 + 1) + " KARD<BR>" + (i % 5 == 0 ? "&nbsp;" : "");
        return line;
    }();
    // Some endings traced by the rules: with lost and gained on one line, "1 kard" is both added
    // and taken out, so the start stays at 3. A line holding "Összsúly:" closes the section before
    // it is stored, so its "2 pajzs" is not counted. The smallest turn has no turn before it and
    // overflows. The NUL case passes the length 15 (2 + 6 + 1 + 6 bytes), as a plain literal would
    // end at the NUL.
    return {
        {"no change", oneSword, oneSword},
        {"letter case and accents", carrying({"2 kard", "1 Íj", "3 ij"}), carrying({"2 KARD", "1 íj", "4 IJ"})},
        {"money lines", lines({"Pénz: 5 arany"_cp, carried, "Pénz:7 arany"_cp}),
         lines({carried, "Pénz:12 arany (ennyi)"_cp, "x Pénz:3"_cp})},
        {"lost and gained", carrying({"5 kard", "2 pajzs"}),
         lines({carried, "4 kard", lost, "1 kard", "1 kard", gained, "3 pajzs", "2 pajzs", "1 sisak"})},
        {"both sections on one line", oneSword, lines({carried, "3 kard", lost + " " + gained, "1 kard"})},
        {"bank section", oneSword, lines({carried, "1 kard", "TÁRGYAID A BANK SZÉFJÉBEN"_cp, "9 arany"})},
        {"closing texts", oneSword, lines({carried, "1 kard", "2 pajzs Összsúly: 4"_cp, "3 sisak"})},
        {"hex and padded counts", carrying({"$10 kard", "x1F pajzs", "  007 sisak"}), carrying({"0X10 kard"})},
        {"bad count", oneSword, carrying({"5 bőrvért (kopott) 0"_cp})},
        {"count without a name", oneSword, carrying({"5"})},
        {"sum overflows", carrying({"2147483647 kard", "1 kard"}), oneSword},
        {"difference overflows", carrying({"-2147483648 kard"}), carrying({"1 kard"})},
        {"start overflows", oneSword, lines({carried, "-2147483647 kard", gained, "2 kard"})},
        {"no turn report", oneSword, "nem HTML\r\n"},
        {"no turn report before", "nem HTML\r\n", oneSword},
        {"a section text only in a remainder", oneSword, std::string("x<BR>P&eacute;nz:3 arany (1) Pénz:4 arany"_cp)},
        {"empty previous", "", oneSword},
        {"empty current", oneSword, ""},
        {"only line ends", "\r\n\n\r", oneSword},
        {"NUL ends the text", oneSword,
         carried + std::string("\r\n2 kard\0"
                               "3 kard",
                               15)},
        {"missing previous", std::nullopt, oneSword},
        {"missing both", std::nullopt, std::nullopt},
        {"smallest turn", oneSword, oneSword, INT_MIN},
        {"long \") \" chain", oneSword, carried + "\r\n" + longChain},
        {"<BR> chain", oneSword, carried + "\r\n" + breaks},
        {"markup and remarks", oneSword,
         lines({carried, "<b>2</b> zsák [benne 3 alma, fér még 5] &lt;b&gt 1 kard"_cp, "1 kulacs [üres]"_cp,
                "4 korty víz"_cp, "2 csepp méreg"_cp, "a > b <i>1 x</i>"})},
        {"a remainder cleaned twice", oneSword, lines({carried, "2 A (3) 1 &lt;b&gt B"})},
        {"category headings", oneSword,
         lines({carried, "Fegyverek és lövedékek"_cp, "2 kard", "3 nyíl Páncélok és pajzsok"_cp})},
        {"many of one name", carrying({"1 kard", "1 kard", "1 kard"}), carrying({"1 kard", "1 KARD"})},
        {"long differences", carrying({"1000000 arany", "200000 ezüst"}), carrying({"1 arany"})},
    };
}

const std::string byteOrderMark = "\xEF\xBB\xBF";

// Reports as players save them: in UTF-8, with the mark or without, a
// character code page 1250 lacks, a browser's letter case.
std::vector<Pair> savedPairs()
{
    const std::string report = carrying({"2 kard", "1 bőrvért (kopott) 3 nyíl"_cp, "1 Őrláng–gyűrű"_cp});
    // With "<br>" and no "<BR>" in the text, the rules raise the letter case and the cuts work.
    // The case that appends "<BR>" turns this off: its "<br>" is then removed as markup, which
    // joins the heading and both items of that line into one.
    const std::string browser = lines({"<html>", carried + std::string("<br>2 kard<br>1 íj</tr>"_cp), "3 nyíl<br>"_cp});
    // The previous report is read first, so an unconvertible character in it ends the run before
    // the empty current report can fail. Where one report stands in UTF-8 on one side and in code
    // page 1250 on the other, the listing has no change to show.
    return {
        {"UTF-8", oneSword, test::savedInUtf8(report)},
        {"UTF-8 with its mark before code page 1250", byteOrderMark + test::savedInUtf8(report), report},
        {"the mark alone", byteOrderMark, oneSword},
        {"the mark before ASCII", oneSword, byteOrderMark + carrying({"<BR>1 kard"})},
        {"a character code page 1250 lacks", oneSword, test::savedInUtf8(report) + "1 → nyíl\r\n", 2,
         std::string("Ez az UTF-8 jelentés nem írható át az 1250-es kódlapra"_cp)},
        {"a character code page 1250 lacks before", byteOrderMark + "\xF0\x9F\x97\xA1\r\n" + test::savedInUtf8(report),
         "", 2, std::string("Ez az UTF-8 jelentés nem írható át az 1250-es kódlapra"_cp)},
        {"marked but not UTF-8", oneSword, byteOrderMark + report, 2,
         std::string("A jelentés UTF-8 jelöléssel kezdődik, de ez a sora nem UTF-8"_cp)},
        {"UTF-8 after a NUL counts for nothing", oneSword, report + std::string("\0", 1) + "→"},
        {"a control character's byte", oneSword,
         test::savedInUtf8(carrying({"1 a\x81"
                                     "b"}))},
        {"a browser's letter case", oneSword, test::savedInUtf8(browser)},
        {"a browser's letter case in code page 1250", browser, oneSword},
        {"<br> beside <BR> stays", oneSword, browser + "<BR>"},
    };
}

class ModelAgreement : public testing::TestWithParam<Pair> {
protected:
    static const UCollator& collator()
    {
        // Opened at the first call and kept for the cases that follow. The locale comes from the
        // program's own comparisonLocaleName, so both sides order names alike.
        static const test::Collator opened = test::secondaryCollator(comparisonLocaleName().c_str());
        return *opened;
    }
};

TEST_P(ModelAgreement, ProgramEndsAsTheModelDoes)
{
    const Pair& pair = GetParam();
    // runProgram needs an empty directory, since a report or result file from another run would
    // change what it finds.
    test::TempDir dir;
    const test::ProgramRun program = test::runProgram(dir.path(), pair.previous, pair.current, pair.turn);
    const model::RunOutcome model = model::runComparison(pair.previous, pair.current, pair.turn, collator());
    // Agreement gives an empty text. Comparing with "" instead of testing for it puts the
    // differences into the failure output.
    EXPECT_EQ(test::differences(program, model), "") << pair.label;
    // Agreement alone would also hold if both sides shared a mistake; the pinned message rules
    // that out for these cases.
    if (pair.error) {
        EXPECT_EQ(program.outcome.kind, model::RunOutcome::Kind::error) << pair.label;
        EXPECT_EQ(program.outcome.message, *pair.error) << pair.label;
    }
}

// The history reads each report's end-of-turn inventory by the same
// extraction: item for item what the model's inventory holds, or the error
// its extraction (or reading one of its entries) ends in.
TEST_P(ModelAgreement, HistoryReadsTheModelsEndInventories)
{
    const Pair& pair = GetParam();
    // Each report is read alone, in its own directory and under the same name, so neither can
    // affect the other's result. A missing report has nothing to read.
    for (const auto& report : {pair.previous, pair.current}) {
        if (!report)
            continue;
        test::TempDir dir;
        dir.write("MODL_1.htm", *report);
        const model::Extraction model = model::extractEndInventory(*report, collator());
        // After a failure this is the whole expected text. After a success it is empty and the
        // entries are added to it.
        std::string expected = model.message;
        if (model.endInventory) {
            for (const std::string& entry : *model.endInventory) {
                // Cut at the first "=", as the lookups do: "x=y=2" gives the value "y=2", so an
                // error is expected.
                const std::string value = entry.substr(entry.find('=') + 1);
                std::int32_t count = 0;
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
                // The number has to fill the value; from_chars alone would be content with the "1"
                // of "1=123456".
                if (error != std::errc() || end != value.data() + value.size()) {
                    // Assigned and not appended, because an error leaves no items to compare, not
                    // even those before it.
                    expected = "'" + value + "' is not a valid integer value";
                    break;
                }
                expected += entry + "\n";
            }
        }
        std::string read;
        try {
            EndInventoryReader reader;
            SilentProgress progress;
            for (const InventoryItem& item : reader.read(dir / "MODL_1.htm", "MODL_1.htm", progress))
                read += item.name + "=" + std::to_string(item.count) + "\n";
        } catch (const Error& error) {
            // Replaces whatever was gathered, to match how the expected text is built.
            read = error.message();
        }
        EXPECT_EQ(read, expected) << pair.label;
    }
}

// GoogleTest numbers the cases within a suite, which tells apart the pairs here that share a
// label.
INSTANTIATE_TEST_SUITE_P(NamesHoldingEquals, ModelAgreement, testing::ValuesIn(equalsSignPairs()));
INSTANTIATE_TEST_SUITE_P(Corners, ModelAgreement, testing::ValuesIn(cornerPairs()));
INSTANTIATE_TEST_SUITE_P(Saved, ModelAgreement, testing::ValuesIn(savedPairs()));

// Which file is a turn's report: .htm in any letter case, else .html.
TEST(ModelAgreement, FindsTheReportsAsTheModelDoes)
{
    const std::string before = carrying({"1 kard"});
    const std::string now = carrying({"2 kard", "1 íj"_cp});
    // In the second folder "MODL_2.htm" wins over "MODL_2.html", so both turns hold the same
    // report. In the third, ".htmx" is no report and turn 1 falls back to ".Html". In the last,
    // "MODL_1.html.htm" is not turn 1's name, so that report counts as missing and the run is
    // refused.
    const std::vector<std::vector<model::ReportFile>> folders = {
        {{"MODL_1.html", before}, {"MODL_2.HTML", now}},
        {{"modl_1.HTM", before}, {"MODL_2.html", now}, {"MODL_2.htm", before}},
        {{"MODL_1.Html", before}, {"MODL_2.htm", now}, {"MODL_1.htmx", now}},
        {{"MODL_2.html", now}, {"MODL_1.html.htm", before}},
    };
    // A plain TEST does not derive from the fixture above, so it cannot use the fixture's
    // protected collator().
    static const test::Collator collator = test::secondaryCollator(comparisonLocaleName().c_str());
    for (const auto& folder : folders) {
        test::TempDir dir;
        const test::ProgramRun program = test::runProgram(dir.path(), folder, 2);
        const model::RunOutcome model = model::runComparison(folder, "MODL", 2, *collator);
        EXPECT_EQ(test::differences(program, model), "") << folder.front().name;
    }
}

} // namespace
} // namespace varnok
