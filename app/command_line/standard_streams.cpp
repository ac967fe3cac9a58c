// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/standard_streams.hpp"

#include "report/code_page.hpp"

#include <algorithm>
#include <iostream>

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>
#endif

namespace varnok {

// Supplies the commands' arguments, output streams and paths, in one branch for Windows and one
// for other systems. On Windows both streams gather text in memory until the destructor of
// StandardStreams writes it, as UTF-16 to a console or as unchanged bytes to a file or pipe.
// Elsewhere argv, std::cout and std::cerr serve directly.
StreamEncoding streamEncodingFor(bool isConsole, unsigned /*consoleCodePage*/)
{
    // WriteConsoleW shows every character the console's font has, whatever
    // the code page; bytes written to a console would be read in its code
    // page, which is seldom UTF-8.
    return isConsole ? StreamEncoding::consoleUtf16 : StreamEncoding::utf8Bytes;
}

std::u16string consoleTextOf(std::string_view utf8Text)
{
    // Text that cannot be converted becomes empty, so the console shows none of it.
    return utf8ToUtf16(std::u8string(utf8Text.begin(), utf8Text.end())).value_or(std::u16string());
}

#ifdef _WIN32

std::vector<std::string> commandArguments(int /*argc*/, char** /*argv*/)
{
    std::vector<std::string> arguments;
    int count = 0;
    // argv would hold the words in the ANSI code page, which can lose letters; the wide command
    // line keeps them.
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr)
        return arguments;
    for (int index = 1; index < count; ++index)
        arguments.emplace_back(utf8Bytes(utf8FromUtf16(reinterpret_cast<const char16_t*>(words[index]))));
    // The words are one block that the caller must free, here after the loop has copied them.
    LocalFree(words);
    return arguments;
}

namespace {

// Writes text to standard output (error: standard error).
void writeStandardStream(bool error, std::string_view text)
{
    const HANDLE handle = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || text.empty())
        return;
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, which tells them from a console.
    const bool isConsole = GetConsoleMode(handle, &mode) != 0;
    if (streamEncodingFor(isConsole, GetConsoleOutputCP()) == StreamEncoding::consoleUtf16) {
        const std::u16string utf16 = consoleTextOf(text);
        for (std::size_t done = 0; done < utf16.size();) {
            DWORD written = 0;
            const auto piece = static_cast<DWORD>(std::min<std::size_t>(utf16.size() - done, 8192));
            // A call may write only a part, so done advances by written; zero has to end the loop,
            // or it would run forever.
            if (!WriteConsoleW(handle, utf16.data() + done, piece, &written, nullptr) || written == 0)
                return;
            done += written;
        }
        return;
    }
    for (std::size_t done = 0; done < text.size();) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1 << 20));
        if (!WriteFile(handle, text.data() + done, piece, &written, nullptr) || written == 0)
            return;
        done += written;
    }
}

} // namespace

StandardStreams::~StandardStreams()
{
    // All standard output comes before standard error, whatever order the command wrote them in.
    writeStandardStream(false, out_.view());
    writeStandardStream(true, err_.view());
}

std::ostream& StandardStreams::out() { return out_; }

std::ostream& StandardStreams::err() { return err_; }

std::filesystem::path pathOfArgument(const std::string& argument)
{
    // char8_t marks the bytes as UTF-8; from a plain std::string they would be read in the ANSI
    // code page.
    return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
}

#else

// Needs argc of at least 1; runCommandLine has already returned when it is below 2.
std::vector<std::string> commandArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::filesystem::path pathOfArgument(const std::string& argument) { return argument; }

StandardStreams::~StandardStreams() = default;

std::ostream& StandardStreams::out() { return std::cout; }

std::ostream& StandardStreams::err() { return std::cerr; }

#endif

} // namespace varnok
