#include "report/code_page.hpp"

#include "report/cp1250.hpp"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace varnok::codepage {
namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Each thread converts with a converter of its own: an ICU converter keeps
// state from call to call and must not be shared.
UConverter& converter()
{
    thread_local const Converter instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        Converter opened(ucnv_open("windows-1250", &status));
        if (U_FAILURE(status))
            throw std::runtime_error("ICU has no windows-1250 converter");
        ucnv_setSubstChars(opened.get(), "?", 1, &status);
        return opened;
    }();
    return *instance;
}

// UTF-16 unit of every byte, read once from ICU's converter.
const std::array<char16_t, 256>& byteTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> units{};
        for (int byte = 0; byte < 256; ++byte) {
            const char in = static_cast<char>(byte);
            UChar out[4] = {};
            UErrorCode status = U_ZERO_ERROR;
            const int32_t length = ucnv_toUChars(&converter(), out, 4, &in, 1, &status);
            units[static_cast<std::size_t>(byte)] = (U_SUCCESS(status) && length >= 1) ? out[0] : u'\uFFFD';
        }
        return units;
    }();
    return table;
}

} // namespace

void toUtf16(std::string_view cp1250Text, char16_t* out)
{
    const auto& table = byteTable();
    for (std::size_t i = 0; i < cp1250Text.size(); ++i)
        out[i] = table[static_cast<unsigned char>(cp1250Text[i])];
}

void toUtf16(std::string_view cp1250Text, std::u16string& out)
{
    out.resize(cp1250Text.size());
    toUtf16(cp1250Text, out.data());
}

std::u16string toUtf16(std::string_view cp1250Text)
{
    std::u16string out;
    toUtf16(cp1250Text, out);
    return out;
}

std::string fromUtf16(std::u16string_view utf16Text)
{
    if (utf16Text.empty())
        return {};
    std::string out(utf16Text.size() * 2 + 4, '\0');
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetFromUnicode(&converter());
    const int32_t length = ucnv_fromUChars(&converter(), out.data(), static_cast<int32_t>(out.size()), utf16Text.data(),
                                           static_cast<int32_t>(utf16Text.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error("text conversion to code page 1250 failed");
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string toUtf8(std::string_view cp1250Text)
{
    const std::u16string utf16 = toUtf16(cp1250Text);
    std::string out(utf16.size() * 3 + 1, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf16.data(),
                       static_cast<int32_t>(utf16.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status))
        throw std::runtime_error("text conversion to UTF-8 failed");
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string fromUtf8(std::string_view utf8Text)
{
    std::u16string utf16(utf8Text.size() + 1, u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(utf16.data(), static_cast<int32_t>(utf16.size()), &length, utf8Text.data(),
                         static_cast<int32_t>(utf8Text.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status))
        throw std::runtime_error("text conversion from UTF-8 failed");
    utf16.resize(static_cast<std::size_t>(length));
    return fromUtf16(utf16);
}

bool isValidUtf8(std::string_view bytes)
{
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(nullptr, 0, &length, bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    return status != U_INVALID_CHAR_FOUND && status != U_ILLEGAL_CHAR_FOUND;
}

bool isCodePageText(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return code < 0x80 || cp1250::upperHalf[code - 0x80] != 0;
    });
}

} // namespace varnok::codepage

namespace varnok::codepage {

bool equalIgnoringCase(std::string_view cp1250Text, std::string_view utf8Text)
{
    const std::u16string left = toUtf16(cp1250Text);
    std::u16string right(utf8Text.size() + 1, u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(right.data(), static_cast<int32_t>(right.size()), &length, utf8Text.data(),
                         static_cast<int32_t>(utf8Text.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status))
        return false;
    status = U_ZERO_ERROR;
    return u_strCaseCompare(left.data(), static_cast<int32_t>(left.size()), right.data(), length, U_FOLD_CASE_DEFAULT,
                            &status) == 0 &&
           U_SUCCESS(status);
}

} // namespace varnok::codepage
