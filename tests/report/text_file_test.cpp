#include "report/error.hpp"
#include "report/text_file.hpp"
#include "support/temp_dir.hpp"

#include "support/lists.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varnok {
namespace {

using test::linesOf;
using testing::ElementsAreArray;

struct SplitCase {
    std::string bytes;
    std::vector<std::string> lines;
    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }
};

class LoadSplitsLines : public testing::TestWithParam<SplitCase> {};

TEST_P(LoadSplitsLines, AsTheLineEndsSay)
{
    test::TempDir dir;
    dir.write("r.htm", GetParam().bytes);
    TStringList list;
    list.append("old line");
    loadFromFile(list, dir / "r.htm", "r.htm");
    EXPECT_THAT(linesOf(list), ElementsAreArray(GetParam().lines));
}

using Lines = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(LineEnds, LoadSplitsLines,
                         testing::Values(SplitCase{"a\r\nb", Lines{"a", "b"}}, SplitCase{"a\r\n", Lines{"a"}},
                                         SplitCase{"a\n\rb", Lines{"a", "", "b"}},
                                         SplitCase{"a\r\rb", Lines{"a", "", "b"}},
                                         SplitCase{std::string("a\0b", 3), Lines{"a"}}, SplitCase{"\r\n", Lines{""}},
                                         SplitCase{"", Lines{}}, SplitCase{"a\nb\n", Lines{"a", "b"}},
                                         SplitCase{"a\rb", Lines{"a", "b"}}, SplitCase{"\n\n", Lines{"", ""}},
                                         SplitCase{std::string("x\r\0y", 4), Lines{"x"}},
                                         SplitCase{"\x01\xFF\t", Lines{"\x01\xFF\t"}}));

TEST(LoadFromFile, MissingFileFailsAndLeavesTheListAlone)
{
    test::TempDir dir;
    TStringList list;
    list.append("kept");
    try {
        loadFromFile(list, dir / "none.htm", "none.htm");
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Cannot open file none.htm");
    }
    EXPECT_THAT(linesOf(list), ElementsAreArray({"kept"}));
}

TEST(SaveToFile, EndsEveryLineWithCrLf)
{
    test::TempDir dir;
    TStringList list;
    list.append("a");
    list.append("");
    saveToFile(list, dir / "out.txt", "out.txt");
    EXPECT_EQ(dir.read("out.txt"), "a\r\n\r\n");

    saveToFile(TStringList(), dir / "out.txt", "out.txt");
    EXPECT_EQ(dir.read("out.txt"), "");
}

TEST(SaveToFile, ReplacesAnOlderFileWhole)
{
    test::TempDir dir;
    dir.write("out.txt", "a much longer older content\r\n");
    TStringList list;
    list.append("new");
    saveToFile(list, dir / "out.txt", "out.txt");
    EXPECT_EQ(dir.read("out.txt"), "new\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no scratch file left";
}

TEST(SaveToFile, ReadOnlyFileIsNotTouched)
{
    test::TempDir dir;
    dir.write("out.txt", "old\r\n");
    std::filesystem::permissions(dir / "out.txt",
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    TStringList list;
    list.append("new");
    try {
        saveToFile(list, dir / "out.txt", "out.txt");
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Cannot create file out.txt");
    }
    EXPECT_EQ(dir.read("out.txt"), "old\r\n");
}

TEST(SaveToFile, DirectoryInTheWayCannotBeCreated)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir / "out.txt");
    try {
        saveToFile(TStringList(), dir / "out.txt", "out.txt");
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Cannot create file out.txt");
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "out.txt"));
}

} // namespace
} // namespace varnok
