// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/cp1250.hpp"
#include "report/table_sort_keys.hpp"
#include "support/collators.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace varnok {
namespace {

using namespace varnok::literals;

using test::icuOrder;

int sign(int value) { return (value > 0) - (value < 0); }

// A collator for locale, which ICU must open.
test::Collator secondaryCollator(const char* locale)
{
    test::Collator collator = test::secondaryCollator(locale);
    EXPECT_TRUE(collator) << locale;
    return collator;
}

// Short texts from alphabet, with any byte now and then.
std::vector<std::string> textsFrom(const std::string& alphabet, std::uint32_t seed, int count)
{
    std::mt19937 random(seed);
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        std::string text;
        const auto length = random() % 9;
        for (std::uint32_t k = 0; k < length; ++k)
            text.push_back(random() % 16 == 0 ? static_cast<char>(random() % 256)
                                              : alphabet[random() % alphabet.size()]);
        texts.push_back(text);
    }
    return texts;
}

// Characters that make collation hard: letters of both cases with and
// without accents, the letters of Hungarian contractions (cs, dzs, gy, ly,
// ny, sz, ty, zs, their doubled forms), digits, the separators of tally
// lines, punctuation, the middle dot of the root locale's "l·" and a control
// character; and texts made of contraction letters alone.
std::vector<std::string> hardTexts()
{
    std::vector<std::string> texts =
        textsFrom("cCsSdDzZgGyYlLnNtTaA=  -()'.019" + std::string("áÁéőŐüÚšŠžŽřłŁßÝý·\x01"_cp), 42, 4000);
    for (std::string& text : textsFrom("cCsSdDzZgGyYlLnNtT" + std::string("šŽ·"_cp), 7, 4000))
        texts.push_back(std::move(text));
    return texts;
}

// Sorted by the collator, every two neighbours must compare alike by their
// keys: then the keys order the whole sample as the collator does.
TEST(TableSortKeys, OrderAndEqualityAreTheCollatorsInEveryLocaleWithATable)
{
    const char* locales[] = {"", "hu_HU", "en_US", "de", "cs", "sk", "pl", "ro", "hr", "da", "es", "fr", "lt", "tr"};
    for (const char* locale : locales) {
        SCOPED_TRACE(locale);
        const test::Collator collator = secondaryCollator(locale);
        const auto table = TableSortKeys::of(*collator);
        if (!table)
            continue;
        std::vector<std::string> texts = hardTexts();
        std::stable_sort(texts.begin(), texts.end(),
                         [&](const std::string& a, const std::string& b) { return icuOrder(*collator, a, b) < 0; });
        TableSortKeys::Scratch scratch;
        const auto keyOf = [&](const std::string& text) {
            std::string key;
            table->append(key, text, scratch);
            return key;
        };
        int mismatches = 0;
        for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
            const std::string key = keyOf(texts[i]);
            const std::string next = keyOf(texts[i + 1]);
            EXPECT_EQ(key.find('\0'), std::string::npos);
            const int expected = icuOrder(*collator, texts[i], texts[i + 1]);
            if (sign(key.compare(next)) != expected && ++mismatches <= 5)
                ADD_FAILURE() << "\"" << texts[i] << "\" against \"" << texts[i + 1] << "\": collator " << expected;
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(TableSortKeys, HungarianAndTheRootLocaleHaveATable)
{
    for (const char* locale : {"", "hu_HU"}) {
        const auto table = TableSortKeys::of(*secondaryCollator(locale));
        ASSERT_TRUE(table) << locale;
        std::string cukor;
        std::string csizma;
        TableSortKeys::Scratch scratch;
        table->append(cukor, "cukor", scratch);
        table->append(csizma, "csizma", scratch);
        // Only Hungarian reads "cs" as a letter after "c".
        EXPECT_EQ(cukor < csizma, locale == std::string("hu_HU")) << locale;
    }
}

TEST(TableSortKeys, CollatorsWhoseOrderNeedsMoreHaveNone)
{
    const std::pair<UColAttribute, UColAttributeValue> settings[] = {
        {UCOL_NUMERIC_COLLATION, UCOL_ON}, {UCOL_FRENCH_COLLATION, UCOL_ON}, {UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED},
        {UCOL_CASE_LEVEL, UCOL_ON},        {UCOL_STRENGTH, UCOL_TERTIARY},
    };
    for (const auto& [attribute, value] : settings) {
        const test::Collator collator = secondaryCollator("hu_HU");
        UErrorCode status = U_ZERO_ERROR;
        ucol_setAttribute(collator.get(), attribute, value, &status);
        EXPECT_FALSE(TableSortKeys::of(*collator)) << attribute;
    }
}

} // namespace
} // namespace varnok
