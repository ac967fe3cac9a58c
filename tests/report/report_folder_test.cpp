#include "report/cp1250.hpp"
#include "report/report_folder.hpp"
#include "support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varnok {
namespace {

using namespace varnok::literals;
using testing::ElementsAre;

TEST(ReportFolder, ListsNamesOfTheReportFormInAFixedOrder)
{
    test::TempDir dir;
    for (const char* name : {"efgh_2.htm", "ABCD_12.htm", "abcd_5.HTM", "ABCD_1234.htm", "ABC_1.htm", "ABCD_.htm",
                             "ABCD-1.htm", "ABCD_1.html", "notes.txt", "ABCD_9.htm.bak"})
        dir.write(name, "x");
    std::filesystem::create_directory(dir / "WXYZ_3.htm");
    EXPECT_THAT(ReportFolder(dir.path()).turnReportNames(),
                ElementsAre("ABCD_12.htm", "abcd_5.HTM", "efgh_2.htm", "WXYZ_3.htm"));
}

TEST(ReportFolder, DecodesNamesToTheCodePage)
{
    test::TempDir dir;
    dir.write("Őrül_1.htm", "x");
    dir.write("日本語x_1.htm", "x");
    EXPECT_THAT(ReportFolder(dir.path()).turnReportNames(), ElementsAre("???x_1.htm", "\xD5r\xFCl_1.htm"));
}

TEST(ReportFolder, UnlistableDirectoryGivesNoNames)
{
    EXPECT_TRUE(ReportFolder("/nonexistent/varnok").turnReportNames().empty());
}

TEST(ReportFolder, FindsExactNameFirstThenIgnoringCase)
{
    test::TempDir dir;
    dir.write("ABCD_1.htm", "exact");
    dir.write("abcd_1.htm", "other case");
    dir.write("EFGH_2.HTM", "only");
    const ReportFolder folder(dir.path());
    EXPECT_EQ(folder.findRegularFile("abcd_1.htm"), dir / "abcd_1.htm");
    EXPECT_EQ(folder.findRegularFile("ABCD_1.htm"), dir / "ABCD_1.htm");
    EXPECT_EQ(folder.findRegularFile("efgh_2.htm"), dir / "EFGH_2.HTM");
    EXPECT_EQ(folder.findRegularFile("Abcd_1.htm"), dir / "ABCD_1.htm"); // first in the listing order
    EXPECT_EQ(folder.findRegularFile("none_1.htm"), std::nullopt);
}

TEST(ReportFolder, OnlyRegularFilesArePresent)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir / "ABCD_6.htm");
    std::filesystem::create_directory(dir / "EFGH_6.HTM");
    const ReportFolder folder(dir.path());
    EXPECT_EQ(folder.findRegularFile("ABCD_6.htm"), std::nullopt);
    EXPECT_EQ(folder.findRegularFile("efgh_6.htm"), std::nullopt);
}

TEST(ReportFolder, WritesNamesAsUtf8)
{
    EXPECT_EQ(ReportFolder("d").pathFor("Őrül_0-1.txt"_cp), std::filesystem::path("d") / "Őrül_0-1.txt");
}

} // namespace
} // namespace varnok
