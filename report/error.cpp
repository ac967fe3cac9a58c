// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/error.hpp"

namespace varnok {

Error listIndexError(long long index) { return Error("List index out of bounds (" + std::to_string(index) + ")"); }

Error conversionError(std::string_view text)
{
    // The text goes in unchanged between the quotes, so an empty one reads '' is not a valid
    // integer value.
    std::string message;
    message.append("'").append(text).append("' is not a valid integer value");
    return Error(std::move(message));
}

Error integerOverflowError() { return Error("Integer overflow"); }

Error rangeCheckError() { return Error("Range check error"); }

Error cannotOpenFileError(std::string_view fileName)
{
    return Error(std::string("Cannot open file ").append(fileName));
}

Error cannotCreateFileError(std::string_view fileName)
{
    return Error(std::string("Cannot create file ").append(fileName));
}

Error streamWriteError() { return Error("Stream write error"); }

std::string errorBoxText(std::string_view message)
{
    std::string text(message);
    // The emptiness test guards back(). Compared unsigned, an accented last letter such as 0xE1
    // counts as greater than "." and gets its full stop; as a signed char it would be negative and
    // get none. A final "." is not doubled, and ")" (0x29) stays bare.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace varnok
