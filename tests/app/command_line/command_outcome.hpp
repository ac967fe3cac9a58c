// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_line/command_line.hpp"

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace varnok::test {

// What a command printed and its exit status (nothing: the window opens).
struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// What the program passes for --version names its libraries; any text will do
// here.
constexpr std::string_view versionText = "varnok 9.8.7\nQt 6.5.4\nICU 32.1\n";

// The command line run with these arguments on a UTF-8 terminal.
inline Outcome run(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const auto status = runCommandLine(arguments, out, err, TerminalText("UTF-8"), versionText);
    return {status, out.str(), err.str()};
}

// A path as the command line takes it: UTF-8 on Windows, bytes elsewhere.
inline std::string argumentOf(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

} // namespace varnok::test
