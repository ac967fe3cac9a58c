// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace varnok {

// The one error type of the program. Its message is code page 1250 text,
// exactly as the user is to read it (before the error box may append a ".").
// An error that comes from a file also says which one (its name as shown,
// code page 1250) and, where it is known, the line (from 1).
class Error : public std::runtime_error {
public:
    explicit Error(std::string message) : std::runtime_error(message), message_(std::move(message)) {}

    const std::string& message() const noexcept { return message_; }
    const std::string& file() const noexcept { return file_; }
    int line() const noexcept { return line_; } // 0: not known

    // Name the file and the line the error came from, unless an inner step
    // named them already.
    void setFile(std::string_view file)
    {
        if (file_.empty())
            file_ = file;
    }
    void setLine(int line)
    {
        if (line_ == 0)
            line_ = line;
    }

private:
    std::string message_;
    std::string file_;
    int line_ = 0;
};

// Runs operation; an Error it throws leaves naming file, unless it names one.
template <class Operation>
decltype(auto) inFile(std::string_view file, Operation&& operation)
{
    try {
        return operation();
    } catch (Error& error) {
        error.setFile(file);
        throw;
    }
}

// The program's failure messages, one function per kind.
[[nodiscard]] Error listIndexError(long long index);
[[nodiscard]] Error conversionError(std::string_view text);
[[nodiscard]] Error integerOverflowError();
[[nodiscard]] Error rangeCheckError();
[[nodiscard]] Error cannotOpenFileError(std::string_view fileName);
[[nodiscard]] Error cannotCreateFileError(std::string_view fileName);
[[nodiscard]] Error streamWriteError();

// The text the error message box shows for a message: a "." is appended when
// the message is not empty and its last byte is greater than that of ".".
std::string errorBoxText(std::string_view message);

} // namespace varnok
