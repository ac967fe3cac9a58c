// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/error.hpp"
#include "report/text_file.hpp"
#include "support/temp_dir.hpp"

#include "support/lists.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace varnok {
namespace {

using test::linesOf;
using testing::ElementsAreArray;

using Entries = std::set<std::string>;

// The names of the folder's entries.
Entries entriesOf(const test::TempDir& dir)
{
    // A set compares equal whatever order the directory iterator gives, which the standard leaves
    // open.
    Entries names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    return names;
}

struct SplitCase {
    std::string bytes;
    std::vector<std::string> lines;
    // GoogleTest finds this by argument-dependent lookup and shows the bytes escaped, so a failing
    // case with control characters stays readable.
    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }
};

class LoadSplitsLines : public testing::TestWithParam<SplitCase> {};

TEST_P(LoadSplitsLines, AsTheLineEndsSay)
{
    test::TempDir dir;
    dir.write("r.htm", GetParam().bytes);
    TStringList list;
    // A line already in the list must be gone after the load, since no case expects it.
    list.append("old line");
    loadFromFile(list, dir / "r.htm", "r.htm");
    EXPECT_THAT(linesOf(list), ElementsAreArray(GetParam().lines));
}

using Lines = std::vector<std::string>;
// CR LF is one line end, but LF CR is two: in "a\n\rb" the LF ends "a" and the CR ends an empty
// line before "b". A line end at the very end starts no further line, so "a\r\n" gives one line
// and "\n\n" two empty ones. A NUL ends the reading, and those cases pass a length because a plain
// literal would be cut at the NUL. Other control characters and high bytes come through unchanged.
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
        // The third argument is the name the error message shows; the path with its temporary
        // folder stays out of it.
        loadFromFile(list, dir / "none.htm", "none.htm");
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Cannot open file none.htm");
    }
    // The load must find out that the file is missing before it clears the list.
    EXPECT_THAT(linesOf(list), ElementsAreArray({"kept"}));
}

TEST(SaveToFile, EndsEveryLineWithCrLf)
{
    test::TempDir dir;
    TStringList list;
    list.append("a");
    // An empty line still gets its own CR LF, so the two lines make five bytes; a list with no
    // lines makes an empty file.
    list.append("");
    saveToFile(list, dir / "out.txt", "out.txt");
    EXPECT_EQ(dir.read("out.txt"), "a\r\n\r\n");

    saveToFile(TStringList(), dir / "out.txt", "out.txt");
    EXPECT_EQ(dir.read("out.txt"), "");
}

TEST(SaveToFile, ReplacesAnOlderFileWhole)
{
    test::TempDir dir;
    // The old content is longer than the new, so writing over it without cutting it off would
    // leave a tail behind "new\r\n".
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
    // On POSIX a rename onto this file needs write permission on the folder, not on the file, so a
    // save that ends in a rename has to test the file itself to refuse here.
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
        // Even a list with no lines must fail here, and the empty directory must not be removed to
        // make room.
        saveToFile(TStringList(), dir / "out.txt", "out.txt");
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Cannot create file out.txt");
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "out.txt"));
    EXPECT_EQ(entriesOf(dir), (Entries{"out.txt"})) << "no scratch file left";
}

// Whatever else stands in the folder, even under the names a scratch file
// might take, the save creates, changes and removes nothing but its file.
TEST(SaveToFile, TouchesNoOtherEntryOfTheFolder)
{
    test::TempDir dir;
    // A folder with a file in it cannot be taken for a leftover and simply overwritten; its inner
    // file is read back below to show that nothing went into or out of it.
    std::filesystem::create_directory(dir / "out.txt.varnok-new");
    dir.write("out.txt.varnok-new/inner", "inside");
    dir.write(".out.txt.varnok-new", "hidden");
    dir.write("out.txt.new", "other");
    dir.write("out.txt", "old\r\n");
    TStringList list;
    list.append("new");
    saveToFile(list, dir / "out.txt", "out.txt");
    EXPECT_EQ(dir.read("out.txt"), "new\r\n");
    EXPECT_EQ(entriesOf(dir), (Entries{".out.txt.varnok-new", "out.txt", "out.txt.new", "out.txt.varnok-new"}));
    EXPECT_EQ(dir.read("out.txt.varnok-new/inner"), "inside");
    EXPECT_EQ(dir.read(".out.txt.varnok-new"), "hidden");
    EXPECT_EQ(dir.read("out.txt.new"), "other");
}

struct LinkCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
    const char* description;
    const char* linkTarget;
};

class SaveOverALink : public testing::TestWithParam<LinkCase> {};

// A link at the result's name is replaced by the file; what it points to
// stays as it was.
TEST_P(SaveOverALink, ReplacesTheLinkNotItsTarget)
{
    test::TempDir dir;
    dir.write("target.txt", "kept");
    std::filesystem::create_directory(dir / "folder");
    // The relative target is stored as given and resolved from the link's own folder, so
    // "target.txt" is the file written above and "missing.txt" leaves the link dangling.
    std::filesystem::create_symlink(GetParam().linkTarget, dir / "out.txt");
    TStringList list;
    list.append("new");
    saveToFile(list, dir / "out.txt", "out.txt");
    // is_symlink looks at the link itself and does not follow it, so this shows that a plain file
    // now has the name.
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "out.txt"));
    EXPECT_EQ(dir.read("out.txt"), "new\r\n");
    EXPECT_EQ(dir.read("target.txt"), "kept");
    EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
    // For the dangling link this also shows that the save did not create "missing.txt" through it.
    EXPECT_EQ(entriesOf(dir), (Entries{"folder", "out.txt", "target.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Links, SaveOverALink,
                         testing::Values(LinkCase{"ToAFile", "target.txt"}, LinkCase{"ToAFolder", "folder"},
                                         LinkCase{"ToNothing", "missing.txt"}),
                         [](const auto& info) { return std::string(info.param.description); });

#ifndef _WIN32
// A file size limit makes the write fail part-way, as a full disk would.
class FileSizeLimit {
public:
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error the code can report. Only the soft limit is lowered:
    // the hard one stays, so the destructor may raise the soft limit again without privileges.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would put the limit and the handler back a second time, perhaps while another limit
    // is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(SaveToFile, FailedWriteLeavesTheOldFileAndNoScratchFile)
{
    test::TempDir dir;
    dir.write("out.txt", "old\r\n");
    TStringList list;
    // With its CR LF the line takes 1002 bytes, well past the limit of 100.
    list.append(std::string(1000, 'x'));
    try {
        // Lives only inside the try block: unwinding restores the old limit before the handler
        // runs, so the checks and the test's own output are not limited.
        const FileSizeLimit limit(100);
        saveToFile(list, dir / "out.txt", "out.txt");
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Stream write error");
    }
    EXPECT_EQ(dir.read("out.txt"), "old\r\n");
    EXPECT_EQ(entriesOf(dir), (Entries{"out.txt"}));
}
#endif

} // namespace
} // namespace varnok
