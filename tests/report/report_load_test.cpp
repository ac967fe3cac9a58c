// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/report_generator.hpp"
#include "report/code_page.hpp"
#include "report/cp1250.hpp"
#include "report/error.hpp"
#include "report/report_load.hpp"
#include "support/lists.hpp"
#include "support/temp_dir.hpp"
#include "support/turn_report_text.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace varnok {
namespace {

using namespace varnok::literals;
using testing::ElementsAre;

const std::string bom = "\xEF\xBB\xBF";

struct ReadCase {
    std::string bytes;
    std::string read; // as the rules read them
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }
};

class ReportAsRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ReportAsRead, TurnsUtf8AndBrowserSavesIntoTheGamesForm)
{
    EXPECT_EQ(reportAsRead(GetParam().bytes), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportAsRead,
    testing::Values(
        // Code page 1250 as it is, Hungarian letters and all.
        ReadCase{std::string("Pénz:5<BR>\r\nŐrült kő"_cp), std::string("Pénz:5<BR>\r\nŐrült kő"_cp)},
        ReadCase{"plain ASCII<BR>\n", "plain ASCII<BR>\n"}, ReadCase{"", ""},
        // UTF-8 beyond ASCII, with or without its byte order mark.
        ReadCase{"Pénz:5<BR>\r\nŐrült kő – „idézet”", std::string("Pénz:5<BR>\r\nŐrült kő – „idézet”"_cp)},
        ReadCase{bom + "Pénz:5<BR>\r\nŐrült", std::string("Pénz:5<BR>\r\nŐrült"_cp)},
        ReadCase{bom + "ASCII<BR>", "ASCII<BR>"}, ReadCase{bom, ""},
        // Ill-formed UTF-8 without the mark is code page 1250 ("Ăˇ" is 0xC3 0xA1, "á" in UTF-8).
        ReadCase{"\xC3\xA1 \xE9", "\xC3\xA1 \xE9"},
        // Bytes the code page leaves undefined stand for their control characters.
        ReadCase{"x\xC2\x81y", "x\x81y"},
        // Past a NUL nothing is read: its bytes decide nothing and are dropped.
        ReadCase{std::string("é\0\xE9", 5), "\xE9"}, ReadCase{std::string("\xE9\0é", 4), std::string("\xE9\0é", 4)},
        // A page a browser saved whole: "<br>" and "</tr>" in the game's letter case.
        ReadCase{"<tr><td>a</td></tr><br>1 kard<br>\n", "<tr><td>a</td></TR><BR>1 kard<BR>\n"},
        ReadCase{"<P>Pénz:5</P><br>", std::string("<P>Pénz:5</P><BR>"_cp)},
        // Every other report keeps the rules' letter case: "<br>" beside "<BR>"
        // stays, as does "</tr>" without "<br>", and "<Br>" and "<br/>" alone.
        ReadCase{"1 kard<BR>2 <br> pajzs</tr>", "1 kard<BR>2 <br> pajzs</tr>"}, ReadCase{"</tr>1 kard", "</tr>1 kard"},
        ReadCase{"1 kard<Br>2 pajzs<br/>", "1 kard<Br>2 pajzs<br/>"},
        ReadCase{std::string("a<BR>\0<br>", 10), std::string("a<BR>\0<br>", 10)}));

// The error of a report reading fails with: its message, line and detail.
Error errorOf(const std::string& bytes)
{
    try {
        reportAsRead(bytes);
    } catch (const Error& error) {
        return error;
    }
    ADD_FAILURE() << "no error";
    return Error("");
}

TEST(ReportAsRead, CharacterTheCodePageLacksIsAnErrorNamingTheLineAndTheCharacter)
{
    const Error error = errorOf("<P>\r\nPénz:5\n\r\n\r1 kard → pajzs\n");
    EXPECT_EQ(error.message(), "Ez az UTF-8 jelentés nem írható át az 1250-es kódlapra"_cp);
    EXPECT_EQ(error.line(), 5);
    EXPECT_EQ(error.detail(), "a(z) U+2192 (RIGHTWARDS ARROW) jel nincs meg az 1250-es kódlapon"_cp);
    EXPECT_EQ(errorOf(bom + "kard\n\xF0\x9F\x97\xA1").line(), 2);
    EXPECT_EQ(errorOf(bom + "kard\n\xF0\x9F\x97\xA1").detail(),
              "a(z) U+1F5E1 (DAGGER KNIFE) jel nincs meg az 1250-es kódlapon"_cp);
}

TEST(ReportAsRead, ReportMarkedAsUtf8ThatIsNotIsAnErrorNamingTheLine)
{
    const Error error = errorOf(bom + "kard\r\npajzs\r\n\xE9ket");
    EXPECT_EQ(error.message(), "A jelentés UTF-8 jelöléssel kezdődik, de ez a sora nem UTF-8"_cp);
    EXPECT_EQ(error.line(), 3);
}

std::string examplesDir() { return VARNOK_EXAMPLES_DIR; }

// Hungarian text in code page 1250 is never well-formed UTF-8: every example
// and every generated report reads as it is; its UTF-8 form, with or without
// the mark, reads as the same bytes.
TEST(ReportAsRead, CodePageReportsAreNeverTakenForUtf8)
{
    std::vector<std::string> reports;
    for (const auto& entry : std::filesystem::directory_iterator(examplesDir()))
        reports.push_back(test::readFile(entry.path()));
    for (const auto shape : {bench::ReportShape::ordinary, bench::ReportShape::oneLine, bench::ReportShape::manyNames,
                             bench::ReportShape::manyRepeats})
        for (std::uint32_t seed = 1; seed <= 5; ++seed)
            reports.push_back(bench::generateReport(shape, 20'000, seed));
    ASSERT_GT(reports.size(), 20u);
    for (const std::string& report : reports) {
        ASSERT_FALSE(isValidUtf8(report));
        EXPECT_EQ(reportAsRead(report), report);
        EXPECT_EQ(reportAsRead(test::savedInUtf8(report)), report);
        EXPECT_EQ(reportAsRead(bom + test::savedInUtf8(report)), report);
    }
}

TEST(LoadReport, SplitsTheReadFormIntoLines)
{
    test::TempDir dir;
    dir.write("r.htm", bom + "Pénz:5\r\n<tr>1 kard<br>\n");
    TStringList list;
    list.append("earlier");
    loadReport(list, dir / "r.htm", "r.htm");
    EXPECT_THAT(test::linesOf(list), ElementsAre("Pénz:5"_cp, "<tr>1 kard<BR>"));

    dir.write("bad.htm", "1 kard →");
    try {
        loadReport(list, dir / "bad.htm", "bad.htm");
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.line(), 1);
    }
    EXPECT_THAT(test::linesOf(list), ElementsAre("Pénz:5"_cp, "<tr>1 kard<BR>"));
}

} // namespace
} // namespace varnok
