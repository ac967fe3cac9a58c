// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The commands' arguments and standard streams as the system hands them over.
// On POSIX systems they are bytes in the terminal's encoding. On Windows the
// arguments are UTF-16 (taken as UTF-8 here), and the commands write UTF-8:
// to a console it goes as UTF-16 through WriteConsoleW, which reads right
// whatever the console's code page (852 or 1250 on a Hungarian Windows, 65001
// after "chcp 65001"); to a file or pipe it goes as the bytes Linux writes.
namespace varnok {

// How text reaches a standard stream on Windows.
enum class StreamEncoding {
    utf8Bytes,    // a file or a pipe: UTF-8 as on Linux, "\n" line ends
    consoleUtf16, // a console: UTF-16, so no code page can spoil the accents
};

// The encoding for a stream that is, or is not, a console, whatever the
// console's output code page.
StreamEncoding streamEncodingFor(bool isConsole, unsigned consoleCodePage);

// UTF-8 text for a console; an invalid sequence becomes U+FFFD.
std::u16string consoleTextOf(std::string_view utf8Text);

// The arguments after the program's name: argv's bytes on POSIX systems; on
// Windows the command line's UTF-16 words in UTF-8 (argv would hold them in
// the ANSI code page, where a folder's name may not fit).
std::vector<std::string> commandArguments(int argc, char** argv);

// The file or folder an argument of commandArguments names.
std::filesystem::path pathOfArgument(const std::string& argument);

// Standard output and error for the commands: std::cout and std::cerr on
// POSIX systems; on Windows streams that keep the text and write it, when
// this ends, in the encoding streamEncodingFor gives.
class StandardStreams {
public:
    StandardStreams() = default;
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    std::ostream& out();
    std::ostream& err();

private:
    std::ostringstream out_;
    std::ostringstream err_;
};

} // namespace varnok
