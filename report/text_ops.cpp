// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/text_ops.hpp"

namespace varnok {

// Turns positions counted from 1 into C++ indices and back, which leaves 0 free to mean "not
// found"; deletePiece ignores a start of 0, so such a result does no harm there. The views that
// piece and trimmed return point into the caller's text.
int firstPosition(std::string_view pattern, std::string_view text)
{
    if (pattern.empty() || text.empty())
        return 0;
    const auto at = text.find(pattern);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string_view piece(std::string_view text, long long start, long long count)
{
    if (text.empty() || count <= 0)
        return {};
    if (start < 1)
        start = 1;
    if (start > static_cast<long long>(text.size()))
        return {};
    // A count reaching past the end is cut by substr: piece("ABCD_12", 6, 3) gives "12".
    return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

void deletePiece(std::string& text, long long start, long long count)
{
    if (text.empty() || count <= 0 || start < 1 || start > static_cast<long long>(text.size()))
        return;
    text.erase(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

std::string replaceEvery(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    if (pattern.empty())
        return std::string(text);
    std::string result;
    std::size_t from = 0;
    for (auto at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, from)) {
        if (result.empty())
            result.reserve(text.size());
        result.append(text, from, at - from);
        result.append(replacement);
        // The search goes on behind the match in the original text: replacing "aa" by "a" in "aaa"
        // gives "aa", not "a".
        from = at + pattern.size();
    }
    // The pattern is not empty, so any match would have moved from beyond 0.
    if (from == 0)
        return std::string(text);
    result.append(text, from);
    return result;
}

std::string_view trimmed(std::string_view text)
{
    // Without the cast, bytes from 128 up would be negative where char is signed, and accented
    // letters would be trimmed.
    const auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

} // namespace varnok
