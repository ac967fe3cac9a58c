#include "report/error.hpp"

namespace varnok {

Error listIndexError(long long index)
{
    return Error("List index out of bounds (" + std::to_string(index) + ")");
}

Error conversionError(std::string_view text)
{
    return Error("'" + std::string(text) + "' is not a valid integer value");
}

Error integerOverflowError() { return Error("Integer overflow"); }

Error rangeCheckError() { return Error("Range check error"); }

Error cannotOpenFileError(std::string_view fileName)
{
    return Error("Cannot open file " + std::string(fileName));
}

Error cannotCreateFileError(std::string_view fileName)
{
    return Error("Cannot create file " + std::string(fileName));
}

Error streamWriteError() { return Error("Stream write error"); }

std::string errorBoxText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace varnok
