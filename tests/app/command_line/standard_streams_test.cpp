// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/standard_streams.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace varnok {
namespace {

struct StreamCase {
    bool isConsole;
    unsigned codePage;
    StreamEncoding encoding;
};

class StreamEncodingOnWindows : public testing::TestWithParam<StreamCase> {};

// A console gets UTF-16 whatever its code page (852 and 1250 of a Hungarian
// Windows, 65001 after chcp 65001, 437 of an English one); a file or pipe
// gets the UTF-8 bytes Linux writes.
TEST_P(StreamEncodingOnWindows, FollowsWhetherTheStreamIsAConsole)
{
    EXPECT_EQ(streamEncodingFor(GetParam().isConsole, GetParam().codePage), GetParam().encoding);
}

INSTANTIATE_TEST_SUITE_P(Streams, StreamEncodingOnWindows,
                         testing::Values(StreamCase{true, 852, StreamEncoding::consoleUtf16},
                                         StreamCase{true, 1250, StreamEncoding::consoleUtf16},
                                         StreamCase{true, 65001, StreamEncoding::consoleUtf16},
                                         StreamCase{true, 437, StreamEncoding::consoleUtf16},
                                         StreamCase{false, 852, StreamEncoding::utf8Bytes},
                                         StreamCase{false, 65001, StreamEncoding::utf8Bytes}));

TEST(ConsoleText, IsTheUtf8TextInUtf16)
{
    EXPECT_EQ(consoleTextOf("nyílvessző Őrláng €\n"), u"nyílvessző Őrláng €\n");
    EXPECT_EQ(consoleTextOf("a\xFF"
                            "b"),
              u"a\uFFFDb"); // not UTF-8
    EXPECT_EQ(consoleTextOf(""), u"");
}

TEST(PathOfArgument, ReadsTheArgumentAsTheCommandLineGaveIt)
{
    // UTF-8 on Windows, where commandArguments gives UTF-8; bytes elsewhere.
    EXPECT_EQ(pathOfArgument("Fordulók/nyílvessző"), std::filesystem::path(u8"Fordulók/nyílvessző"));
    EXPECT_EQ(pathOfArgument("."), std::filesystem::path("."));
}

TEST(CommandArguments, AreTheWordsAfterTheProgramsName)
{
#ifdef _WIN32
    // The process's own command line, in UTF-8: as many words as argv has.
    const std::vector<std::string> arguments = commandArguments(0, nullptr);
    EXPECT_EQ(arguments.size(), static_cast<std::size_t>(__argc - 1));
#else
    char program[] = "varnok";
    char command[] = "compare";
    char code[] = "T\xC3\x81RK"; // bytes as the terminal gave them
    char* argv[] = {program, command, code, nullptr};
    EXPECT_EQ(commandArguments(3, argv), (std::vector<std::string>{"compare", "T\xC3\x81RK"}));
#endif
}

} // namespace
} // namespace varnok
