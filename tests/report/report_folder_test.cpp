// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/cp1250.hpp"
#include "report/report_folder.hpp"
#include "support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace varnok {
namespace {

using namespace varnok::literals;
using testing::ElementsAre;

#ifdef _WIN32
constexpr const char* noCodePageNames = "Windows names files in UTF-16: no name on disk is code page bytes";
#endif

// The form is a code of four characters, an underscore, one to three digits and .htm or .html in
// any letter case. Four digits, no digits, a short code, a hyphen or anything after the extension
// rule a name out.
TEST(ReportFolder, ListsNamesOfTheReportFormInAFixedOrder)
{
    test::TempDir dir;
    for (const char* name : {"efgh_2.htm", "ABCD_12.htm", "abcd_5.HTM", "ABCD_1234.htm", "ABC_1.htm", "ABCD_.htm",
                             "ABCD-1.htm", "ABCD_1.html", "notes.txt", "ABCD_9.htm.bak", "ABCD_123.HTML",
                             "ABCD_1234.html", "ABCD_.html", "ABCD_2.htmlx"})
        dir.write(name, "x");
    // The listing goes by names alone, so a directory with a fitting name is listed as well.
    std::filesystem::create_directory(dir / "WXYZ_3.htm");
    // Letter case does not affect the order, and the digits are ordered as text and not as
    // numbers: turns 12 and 123 come before turn 5.
    EXPECT_THAT(ReportFolder(dir.path()).turnReportNames(),
                ElementsAre("ABCD_1.html", "ABCD_12.htm", "ABCD_123.HTML", "abcd_5.HTM", "efgh_2.htm", "WXYZ_3.htm"));
}

TEST(ReportFolder, DecodesNamesToTheCodePage)
{
    test::TempDir dir;
    dir.write("Őrül_1.htm", "x");
    dir.write("日本語x_1.htm", "x");
    EXPECT_THAT(ReportFolder(dir.path()).turnReportNames(), ElementsAre("???x_1.htm", "\xD5r\xFCl_1.htm"));
}

// In UTF-8 the byte E9 opens a sequence of three bytes, which the "l" after it breaks off. The
// whole name is then read as code page bytes, and both spellings of béla come out alike in the
// list.
TEST(ReportFolder, NamesThatAreNotUtf8AreReadAsCodePageBytes)
{
#ifdef _WIN32
    GTEST_SKIP() << noCodePageNames;
#endif
    test::TempDir dir;
    dir.write("b\xE9la_1.htm", "x");    // béla, as unpacked from an old Windows archive
    dir.write("\xD5r\xFCl_2.htm", "x"); // Őrül
    dir.write("béla_3.htm", "x");
    EXPECT_THAT(ReportFolder(dir.path()).turnReportNames(),
                ElementsAre("b\xE9la_1.htm", "b\xE9la_3.htm", "\xD5r\xFCl_2.htm"));
}

// Bytes code page 1250 leaves undefined: a name holding one that is not UTF-8
// either has no reading the program could offer.
class NameWithUndefinedByte : public testing::TestWithParam<char> {};

TEST_P(NameWithUndefinedByte, IsLeftOut)
{
#ifdef _WIN32
    GTEST_SKIP() << noCodePageNames;
#endif
    test::TempDir dir;
    dir.write(std::string("b") + GetParam() + "la_1.htm", "x");
    // Here the undefined byte follows E9 and could continue a UTF-8 sequence, but the "l" still
    // cuts it short, so this name has no reading either.
    dir.write(std::string("\xE9") + GetParam() + "la_2.htm", "x");
    dir.write("ABCD_1.htm", "x");
    const ReportFolder folder(dir.path());
    EXPECT_THAT(folder.turnReportNames(), ElementsAre("ABCD_1.htm"));
    // The undefined byte must not turn into a question mark, or this lookup would find the file
    // under a name it does not have.
    EXPECT_EQ(folder.findRegularFile("b?la_1.htm"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(UndefinedBytes, NameWithUndefinedByte,
                         testing::Values('\x81', '\x83', '\x88', '\x90', '\x98'));

// The name looked up is in code page bytes, while the files and the expected result are spelt as
// on disk.
struct LookupCase {
    std::vector<std::string> files;
    std::string name;
    // Nullopt when no file should be found.
    std::optional<std::string> found;
    friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << testing::PrintToString(c.name); }
};

class CodePageNames : public testing::TestWithParam<LookupCase> {};

// The lookup tries the exact name in UTF-8, then its exact code page bytes, and only then ignores
// letter case.
TEST_P(CodePageNames, AreFoundByTheirBytesAfterTheUtf8Spelling)
{
#ifdef _WIN32
    GTEST_SKIP() << noCodePageNames;
#endif
    test::TempDir dir;
    for (const std::string& file : GetParam().files)
        dir.write(file, "x");
    const auto found = ReportFolder(dir.path()).findRegularFile(GetParam().name);
    // The whole path is compared, so the result must keep the spelling on disk and not that of the
    // name asked for.
    if (GetParam().found)
        EXPECT_EQ(found, dir / *GetParam().found);
    else
        EXPECT_EQ(found, std::nullopt);
}

const std::vector<std::string> codePageFiles{"b\xE9la_1.htm", "\xD5R\xDCL_2.HTM"};
// Turn 1 has the same name in both encodings; for turn 2 they also differ in letter case, which
// shows whether exact bytes go before a match that ignores case.
const std::vector<std::string> bothSpellings{"b\xE9la_1.htm", "béla_1.htm", "B\xC9LA_2.htm", "béla_2.htm"};

// In the last row "BÉLA_2.htm" has no exact UTF-8 file, since that one is in small letters, so the
// file with exactly these bytes is found.
INSTANTIATE_TEST_SUITE_P(
    Lookups, CodePageNames,
    testing::Values(LookupCase{codePageFiles, "b\xE9la_1.htm", "b\xE9la_1.htm"},
                    LookupCase{codePageFiles, "B\xC9LA_1.HTM", "b\xE9la_1.htm"},       // ignoring case
                    LookupCase{codePageFiles, "\xF5r\xFCl_2.htm", "\xD5R\xDCL_2.HTM"}, // ignoring case
                    LookupCase{codePageFiles, "bela_1.htm", std::nullopt},             // accents count
                    LookupCase{bothSpellings, "b\xE9la_1.htm", "béla_1.htm"},          // UTF-8 first
                    LookupCase{bothSpellings, "b\xE9la_2.htm", "béla_2.htm"},          // exact UTF-8 first
                    LookupCase{bothSpellings, "B\xC9LA_2.htm", "B\xC9LA_2.htm"}));     // exact bytes next

// The new name comes in code page bytes and takes the encoding of the report beside it, so that a
// report and the text written from it do not end up under two spellings of one code.
TEST(ReportFolder, WritesBesideAReportInItsSpelling)
{
    const ReportFolder folder("d");
#ifndef _WIN32 // Windows has no names in code page bytes
    EXPECT_EQ(folder.pathBeside("b\xE9la_0-1.txt", "d/b\xE9la_1.htm"), std::filesystem::path("d") / "b\xE9la_0-1.txt");
#endif
    // This report's name is valid UTF-8, so the same input bytes now give a UTF-8 file name.
    EXPECT_EQ(folder.pathBeside("b\xE9la_0-1.txt", std::filesystem::path(u8"d/béla_1.htm")),
              std::filesystem::path("d") / u8"béla_0-1.txt");
    EXPECT_EQ(folder.pathBeside("ABCD_0-1.txt", "d/ABCD_1.htm"), std::filesystem::path("d") / "ABCD_0-1.txt");
}

// A folder that cannot be listed counts as one without reports; the caller gets an empty list and
// no error.
TEST(ReportFolder, UnlistableDirectoryGivesNoNames)
{
    EXPECT_TRUE(ReportFolder("/nonexistent/varnok").turnReportNames().empty());
}

TEST(ReportFolder, FindsExactNameFirstThenIgnoringCase)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows' file system ignores letter case: names differing only in case are one file";
#endif
    test::TempDir dir;
    dir.write("ABCD_1.htm", "exact");
    dir.write("abcd_1.htm", "other case");
    dir.write("EFGH_2.HTM", "only");
    const ReportFolder folder(dir.path());
    EXPECT_EQ(folder.findRegularFile("abcd_1.htm"), dir / "abcd_1.htm");
    EXPECT_EQ(folder.findRegularFile("ABCD_1.htm"), dir / "ABCD_1.htm");
    EXPECT_EQ(folder.findRegularFile("efgh_2.htm"), dir / "EFGH_2.HTM");
    // Neither file has this exact spelling and both match when letter case is ignored. The fixed
    // listing order makes the choice the same on every run.
    EXPECT_EQ(folder.findRegularFile("Abcd_1.htm"), dir / "ABCD_1.htm"); // first in the listing order
    EXPECT_EQ(folder.findRegularFile("none_1.htm"), std::nullopt);
}

// One directory is asked for by its exact name and one in other letter case, so both ways of
// finding a file are shown to pass directories over, although turnReportNames lists them.
TEST(ReportFolder, OnlyRegularFilesArePresent)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir / "ABCD_6.htm");
    std::filesystem::create_directory(dir / "EFGH_6.HTM");
    const ReportFolder folder(dir.path());
    EXPECT_EQ(folder.findRegularFile("ABCD_6.htm"), std::nullopt);
    EXPECT_EQ(folder.findRegularFile("efgh_6.htm"), std::nullopt);
}

// UTF-8 on POSIX systems, UTF-16 on Windows: the characters, not the code
// page's bytes.
TEST(ReportFolder, WritesNamesAsUtf8)
{
    // In the code page Ő is the single byte D5; the path must hold the two bytes of its UTF-8 form
    // instead.
    EXPECT_EQ(ReportFolder("d").pathFor("Őrül_0-1.txt"_cp), std::filesystem::path("d") / u8"Őrül_0-1.txt");
}

} // namespace
} // namespace varnok
