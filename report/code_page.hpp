#pragma once

#include <string>
#include <string_view>

// Conversions at the program's boundaries: code page 1250 program text to and
// from UTF-16 (the window) and UTF-8 (file names on disk). A character that
// code page 1250 cannot hold becomes "?". File contents are never converted.
namespace varnok::codepage {

std::u16string toUtf16(std::string_view cp1250Text);
// The same into out, reusing its memory.
void toUtf16(std::string_view cp1250Text, std::u16string& out);
// The same into out, which has room for cp1250Text.size() units (one a byte).
void toUtf16(std::string_view cp1250Text, char16_t* out);
std::string fromUtf16(std::u16string_view utf16Text);

std::string toUtf8(std::string_view cp1250Text);
// Invalid UTF-8 sequences also become "?".
std::string fromUtf8(std::string_view utf8Text);

// True when bytes are well-formed UTF-8: no stray or missing continuation
// bytes, overlong forms, surrogates or code points beyond U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// True when code page 1250 gives every byte a character: all bytes but the
// five it leaves undefined, 0x81, 0x83, 0x88, 0x90 and 0x98.
bool isCodePageText(std::string_view bytes);

} // namespace varnok::codepage

namespace varnok::codepage {

// True when a code page 1250 text and a UTF-8 text name the same characters
// when letter case is ignored (Unicode case folding).
bool equalIgnoringCase(std::string_view cp1250Text, std::string_view utf8Text);

} // namespace varnok::codepage
