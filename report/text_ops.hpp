#pragma once

#include <algorithm>
#include <bitset>
#include <functional>
#include <string>
#include <string_view>

// Text operations on code page 1250 text. Positions are 1-based, as the
// report rules count them; every conversion to a C++ 0-based index happens in
// these functions and nowhere else.
namespace varnok {

// Position (from 1) of the leftmost occurrence of pattern in text; 0 when it
// does not occur, or when pattern or text is empty. Byte-exact, case-sensitive.
int firstPosition(std::string_view pattern, std::string_view text);

// At most count characters of text from position start (from 1). A start
// below 1 counts as 1 without shortening the count; a start past the end, a
// count of 0 or less, or an empty text give the empty text.
std::string_view piece(std::string_view text, long long start, long long count);

// Removes at most count characters from position start (from 1). Nothing
// happens for an empty text, a start below 1 or past the end, or a count of
// 0 or less.
void deletePiece(std::string& text, long long start, long long count);

// Every non-overlapping occurrence of pattern, found left to right, replaced;
// replacements are never searched again. An empty pattern changes nothing.
std::string replaceEvery(std::string_view text, std::string_view pattern, std::string_view replacement);

// Without leading and trailing bytes of code 0 to 32. Code 160 stays.
std::string_view trimmed(std::string_view text);

// Hashes texts and views alike, so maps keyed by text can be searched with a
// view without building a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Which byte values a text holds: a pattern with a byte the text lacks cannot
// occur in it, so most searches of a short line need not run.
class BytesPresent {
public:
    explicit BytesPresent(std::string_view text) { add(text); }

    // Counts the bytes of text as present too (after text went into it).
    void add(std::string_view text)
    {
        for (const char c : text)
            bits_.set(static_cast<unsigned char>(c));
    }
    bool mayHold(std::string_view pattern) const
    {
        return !pattern.empty() && std::ranges::all_of(pattern, [this](char c) {
            return bits_.test(static_cast<unsigned char>(c));
        });
    }

private:
    std::bitset<256> bits_;
};

} // namespace varnok
