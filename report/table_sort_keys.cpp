#include "report/table_sort_keys.hpp"

#include "report/code_page.hpp"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <algorithm>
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
// program text; nothing when one is longer than the table takes.
std::optional<std::vector<std::string>> contractionsIn1250(const UCollator& collator,
                                                           const std::u16string& characterOfByte)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<USet, SetCloser> set(uset_openEmpty());
    ucol_getContractionsAndExpansions(&collator, set.get(), nullptr, true, &status);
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

// Each weight's rank among all weights, counted from first.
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

// Key bytes are never 0 (SortKeys pads with zeros) and 1 separates the levels.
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

std::optional<TableSortKeys> TableSortKeys::of(const UCollator& collator)
{
    if (!orderFollowsFromTable(collator))
        return std::nullopt;
    std::u16string characterOfByte(256, u'\0');
    for (std::size_t byte = 0; byte < 256; ++byte)
        characterOfByte[byte] = cp1250ToUtf16(std::string(1, static_cast<char>(byte)))[0];
    const auto contractions = contractionsIn1250(collator, characterOfByte);
    if (!contractions)
        return std::nullopt;

    // The elements of every character and contraction, then every weight's rank.
    std::vector<std::pair<std::string, std::vector<Element>>> units;
    for (std::size_t byte = 0; byte < 256; ++byte)
        units.emplace_back(std::string(1, static_cast<char>(byte)), std::vector<Element>{});
    for (const std::string& contraction : *contractions)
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
        table.startsContraction_[static_cast<std::uint8_t>(text[0])] = true;
        table.longestContraction_ = std::max(table.longestContraction_, text.size());
    }
    return table;
}

void TableSortKeys::appendWeights(const Weights& weights, std::string& out, std::string& secondaries) const
{
    out.append(reinterpret_cast<const char*>(weights.primaries.data()), weights.primaryLength);
    secondaries.append(reinterpret_cast<const char*>(weights.secondaries.data()), weights.secondaryLength);
}

void TableSortKeys::append(std::string& out, std::string_view cp1250Text, std::string& secondaries) const
{
    secondaries.clear();
    const std::size_t size = cp1250Text.size();
    for (std::size_t i = 0; i < size;) {
        const auto byte = static_cast<std::uint8_t>(cp1250Text[i]);
        std::size_t matched = 0;
        if (startsContraction_[byte]) {
            // The longest contraction that starts here, as the collator matches them.
            for (std::size_t length = std::min(longestContraction_, size - i); length >= 2 && matched == 0; --length)
                if (const auto found = contractions_.find(contractionKey(cp1250Text.substr(i, length)));
                    found != contractions_.end()) {
                    appendWeights(found->second, out, secondaries);
                    matched = length;
                }
        }
        if (matched == 0) {
            appendWeights(characters_[byte], out, secondaries);
            matched = 1;
        }
        i += matched;
    }
    out.push_back(static_cast<char>(levelSeparator));
    if (!packSecondaries_) {
        out.append(secondaries);
        return;
    }
    for (std::size_t i = 0; i < secondaries.size(); i += 2) {
        const auto high = static_cast<std::uint8_t>(secondaries[i]);
        const auto low = i + 1 < secondaries.size() ? static_cast<std::uint8_t>(secondaries[i + 1]) : std::uint8_t{0};
        out.push_back(static_cast<char>(high << 4 | low));
    }
}

} // namespace varnok
