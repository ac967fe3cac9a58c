// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/table_sort_keys.hpp"

#include "report/code_page.hpp"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace varnok {
namespace {

// A collation element's weights at the two levels compared.
struct Element {
    std::uint32_t primary;
    std::uint16_t secondary;
};

struct ElementsCloser {
    void operator()(UCollationElements* elements) const { ucol_closeElements(elements); }
};

// The collation elements of a text as ICU's iterator gives them, each 64-bit
// element put together again from the two 32-bit halves it hands out (the
// second marked as a continuation). Nothing when the iterator fails.
std::optional<std::vector<Element>> elementsOf(const UCollator& collator, const std::u16string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCollationElements, ElementsCloser> iterator(
        ucol_openElements(&collator, text.data(), static_cast<int32_t>(text.size()), &status));
    if (U_FAILURE(status))
        return std::nullopt;
    constexpr std::uint32_t continuation = 0xC0;
    std::vector<Element> elements;
    for (;;) {
        const std::int32_t next = ucol_next(iterator.get(), &status);
        if (U_FAILURE(status))
            return std::nullopt;
        if (next == UCOL_NULLORDER)
            break;
        const auto half = static_cast<std::uint32_t>(next);
        if ((half & continuation) == continuation && !elements.empty()) {
            elements.back().primary |= half >> 16;
            elements.back().secondary |= static_cast<std::uint16_t>((half >> 8) & 0xFF);
            continue;
        }
        elements.push_back({half & 0xFFFF0000u, static_cast<std::uint16_t>(((half >> 8) & 0xFF) << 8)});
    }
    return elements;
}

bool orderFollowsFromTable(const UCollator& collator)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto is = [&](UColAttribute attribute, UColAttributeValue value) {
        return ucol_getAttribute(&collator, attribute, &status) == value;
    };
    const bool plain = is(UCOL_STRENGTH, UCOL_SECONDARY) && is(UCOL_FRENCH_COLLATION, UCOL_OFF) &&
                       is(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE) && is(UCOL_CASE_LEVEL, UCOL_OFF) &&
                       is(UCOL_NUMERIC_COLLATION, UCOL_OFF);
    const int32_t reorderCodes = ucol_getReorderCodes(&collator, nullptr, 0, &status);
    return U_SUCCESS(status) && plain && reorderCodes == 0;
}

struct SetCloser {
    void operator()(USet* set) const { uset_close(set); }
};

// The collator's contractions that a code page 1250 text can hold, as
// program text, with or without the mappings that depend on what precedes a
// character (given as the preceding text and the character); nothing when
// one is longer than the table takes.
std::optional<std::vector<std::string>> contractionsIn1250(const UCollator& collator,
                                                           const std::u16string& characterOfByte, bool withPrefixes)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<USet, SetCloser> set(uset_openEmpty());
    ucol_getContractionsAndExpansions(&collator, set.get(), nullptr, withPrefixes, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::vector<std::string> found;
    std::u16string text(64, u'\0');
    for (int32_t item = 0; item < uset_getItemCount(set.get()); ++item) {
        UChar32 first = 0;
        UChar32 last = 0;
        status = U_ZERO_ERROR;
        const int32_t length =
            uset_getItem(set.get(), item, &first, &last, text.data(), static_cast<int32_t>(text.size()), &status);
        if (U_FAILURE(status))
            return std::nullopt;
        std::string bytes;
        for (int32_t i = 0; i < length; ++i) {
            const auto at = characterOfByte.find(text[static_cast<std::size_t>(i)]);
            if (at == std::u16string::npos)
                break;
            bytes.push_back(static_cast<char>(at));
        }
        if (length < 2 || bytes.size() != static_cast<std::size_t>(length))
            continue; // a single character, or one the code page cannot hold
        if (bytes.size() > 4)
            return std::nullopt;
        found.push_back(bytes);
    }
    return found;
}

// A mapping that depends on the character before (such as the root
// locale's middle dot after "l") gives the same elements as a contraction of
// the two when the character before is never the end of a contraction,
// which would take it first.
bool prefixReadsAsContraction(const std::string& prefixAndCharacter, const std::vector<std::string>& contractions)
{
    if (prefixAndCharacter.size() != 2)
        return false;
    return std::none_of(contractions.begin(), contractions.end(), [&](const std::string& contraction) {
        return contraction.back() == prefixAndCharacter.front();
    });
}

// The weights in order, each once: a weight's rank is its place there.
template <class Weight>
std::vector<Weight> sortedDistinct(std::vector<Weight> weights)
{
    std::sort(weights.begin(), weights.end());
    weights.erase(std::unique(weights.begin(), weights.end()), weights.end());
    return weights;
}

template <class Weight>
std::size_t rankOf(const std::vector<Weight>& ranked, Weight weight)
{
    return static_cast<std::size_t>(std::lower_bound(ranked.begin(), ranked.end(), weight) - ranked.begin());
}

// Key bytes are never 0, as in ICU's own keys, and 1 separates the levels.
constexpr std::size_t firstRankByte = 2;
constexpr std::size_t rankBytes = 256 - firstRankByte;
constexpr std::uint8_t levelSeparator = 1;
constexpr std::size_t packableSecondaries = 15; // ranks 1 to 15 in a half byte

} // namespace

std::uint64_t TableSortKeys::contractionKey(std::string_view text)
{
    std::uint64_t key = text.size();
    for (const char byte : text)
        key = key << 8 | static_cast<std::uint8_t>(byte);
    return key;
}

std::pair<std::size_t, std::uint64_t> TableSortKeys::pairBit(std::uint8_t first, std::uint8_t second)
{
    const std::size_t pair = first * 256u + second;
    return {pair / 64, std::uint64_t{1} << (pair % 64)};
}

std::optional<TableSortKeys> TableSortKeys::of(const UCollator& collator)
{
    if (!orderFollowsFromTable(collator))
        return std::nullopt;
    std::string everyByte(256, '\0');
    for (std::size_t byte = 0; byte < 256; ++byte)
        everyByte[byte] = static_cast<char>(byte);
    const std::u16string characterOfByte = cp1250ToUtf16(everyByte);
    const auto contractions = contractionsIn1250(collator, characterOfByte, false);
    const auto withPrefixes = contractionsIn1250(collator, characterOfByte, true);
    if (!contractions || !withPrefixes)
        return std::nullopt;
    // The texts of more than one character read as one.
    std::vector<std::string> longerUnits = *contractions;
    for (const std::string& text : *withPrefixes)
        if (std::find(contractions->begin(), contractions->end(), text) == contractions->end()) {
            if (!prefixReadsAsContraction(text, *contractions))
                return std::nullopt;
            longerUnits.push_back(text);
        }

    // The elements of every character and contraction, then every weight's rank.
    std::vector<std::pair<std::string, std::vector<Element>>> units;
    for (std::size_t byte = 0; byte < 256; ++byte)
        units.emplace_back(std::string(1, static_cast<char>(byte)), std::vector<Element>{});
    for (const std::string& contraction : longerUnits)
        units.emplace_back(contraction, std::vector<Element>{});
    std::vector<std::uint32_t> primaries;
    std::vector<std::uint16_t> secondaries;
    for (auto& [text, elements] : units) {
        auto found = elementsOf(collator, cp1250ToUtf16(text));
        if (!found)
            return std::nullopt;
        elements = std::move(*found);
        for (const Element& element : elements) {
            if (element.primary != 0)
                primaries.push_back(element.primary);
            if (element.secondary != 0)
                secondaries.push_back(element.secondary);
        }
    }
    const auto rankedPrimaries = sortedDistinct(std::move(primaries));
    const auto rankedSecondaries = sortedDistinct(std::move(secondaries));
    if (rankedPrimaries.size() > rankBytes * rankBytes || rankedSecondaries.size() > rankBytes)
        return std::nullopt;

    TableSortKeys table;
    table.packSecondaries_ = rankedSecondaries.size() <= packableSecondaries;
    const bool twoBytePrimaries = rankedPrimaries.size() > rankBytes;
    const auto weightsOf = [&](const std::vector<Element>& elements) -> std::optional<Weights> {
        Weights weights;
        for (const Element& element : elements) {
            if (element.primary != 0) {
                const std::size_t rank = rankOf(rankedPrimaries, element.primary);
                if (weights.primaryLength + 2u > Weights::room)
                    return std::nullopt;
                if (twoBytePrimaries)
                    weights.primaries[weights.primaryLength++] =
                        static_cast<std::uint8_t>(firstRankByte + rank / rankBytes);
                weights.primaries[weights.primaryLength++] =
                    static_cast<std::uint8_t>(firstRankByte + rank % rankBytes);
            }
            if (element.secondary != 0) {
                const std::size_t rank = rankOf(rankedSecondaries, element.secondary);
                if (weights.secondaryLength + 1u > Weights::room)
                    return std::nullopt;
                weights.secondaries[weights.secondaryLength++] =
                    static_cast<std::uint8_t>(table.packSecondaries_ ? 1 + rank : firstRankByte + rank);
            }
        }
        return weights;
    };
    for (const auto& [text, elements] : units) {
        const auto weights = weightsOf(elements);
        if (!weights)
            return std::nullopt;
        if (text.size() == 1) {
            table.characters_[static_cast<std::uint8_t>(text[0])] = *weights;
            continue;
        }
        table.contractions_[contractionKey(text)] = *weights;
        const auto [word, bit] = pairBit(static_cast<std::uint8_t>(text[0]), static_cast<std::uint8_t>(text[1]));
        table.pairsStartingContractions_[word] |= bit;
        table.longestContraction_ = std::max(table.longestContraction_, text.size());
    }
    return table;
}

// Weights are written straight into scratch room, each character's whole
// weight arrays copied at once (the next character's overwriting what lies
// beyond the lengths). The room only grows, so a key costs no filling of
// fresh memory, and then goes into out in one piece.
class TableSortKeys::KeyWriter {
public:
    explicit KeyWriter(Scratch& scratch) : scratch_(scratch) {}

    void write(const Weights& weights)
    {
        makeRoom(scratch_.primaries, primaryCount_);
        makeRoom(scratch_.secondaries, secondaryCount_);
        std::memcpy(scratch_.primaries.data() + primaryCount_, weights.primaries.data(), Weights::room);
        std::memcpy(scratch_.secondaries.data() + secondaryCount_, weights.secondaries.data(), Weights::room);
        primaryCount_ += weights.primaryLength;
        secondaryCount_ += weights.secondaryLength;
    }

    // Appends the key: the primary weights, the separator and the secondary
    // ranks, packed two to a byte when they fit.
    void appendTo(std::string& out, bool packSecondaries)
    {
        out.append(scratch_.primaries.data(), primaryCount_);
        out.push_back(static_cast<char>(levelSeparator));
        char* ranks = scratch_.secondaries.data();
        std::size_t length = secondaryCount_;
        if (packSecondaries) {
            // In place: each byte is written where two ranks were read.
            for (std::size_t i = 0; i < secondaryCount_; i += 2) {
                const auto high = static_cast<std::uint8_t>(ranks[i]);
                const auto low = i + 1 < secondaryCount_ ? static_cast<std::uint8_t>(ranks[i + 1]) : std::uint8_t{0};
                ranks[i / 2] = static_cast<char>(high << 4 | low);
            }
            length = (secondaryCount_ + 1) / 2;
        }
        out.append(ranks, length);
    }

private:
    static void makeRoom(std::string& buffer, std::size_t used)
    {
        if (used + Weights::room > buffer.size())
            buffer.resize(std::max(buffer.size() * 2, used + Weights::room + 256));
    }

    Scratch& scratch_;
    std::size_t primaryCount_ = 0;
    std::size_t secondaryCount_ = 0;
};

void TableSortKeys::append(std::string& out, std::string_view cp1250Text, Scratch& scratch) const
{
    KeyWriter key(scratch);
    const std::size_t size = cp1250Text.size();
    for (std::size_t i = 0; i < size;) {
        const auto byte = static_cast<std::uint8_t>(cp1250Text[i]);
        if (i + 1 < size) {
            const auto [word, bit] = pairBit(byte, static_cast<std::uint8_t>(cp1250Text[i + 1]));
            if ((pairsStartingContractions_[word] & bit) != 0) {
                // The longest contraction that starts here, as the collator matches them.
                std::size_t length = std::min(longestContraction_, size - i);
                for (; length >= 2; --length)
                    if (const auto found = contractions_.find(contractionKey(cp1250Text.substr(i, length)));
                        found != contractions_.end()) {
                        key.write(found->second);
                        break;
                    }
                if (length >= 2) {
                    i += length;
                    continue;
                }
            }
        }
        key.write(characters_[byte]);
        ++i;
    }
    key.appendTo(out, packSecondaries_);
}

} // namespace varnok
