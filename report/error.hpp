#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace varnok {

// The one error type of the program. Its message is code page 1250 text,
// exactly as the user is to read it (before the error box may append a ".").
class Error : public std::runtime_error {
public:
    explicit Error(std::string message) : std::runtime_error(message), message_(std::move(message)) {}

    const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};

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
