// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two texts keyed from a collator's table, in one of several locales, must
// compare as the collator compares them: in the same order, and equal exactly
// when it finds them equal.
#include "report/table_sort_keys.hpp"
#include "support/collators.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace varnok;

struct KeyedLocale {
    test::Collator collator;
    std::optional<TableSortKeys> table;
};

// Opened once, for every execution.
const std::vector<KeyedLocale>& keyedLocales()
{
    static const std::vector<KeyedLocale> locales = [] {
        std::vector<KeyedLocale> opened;
        for (const char* name : {"", "hu_HU", "de", "cs", "sk", "pl", "da", "es", "lt", "tr"}) {
            test::Collator collator = test::secondaryCollator(name);
            if (!collator)
                std::abort();
            auto table = TableSortKeys::of(*collator);
            if (table)
                opened.push_back({std::move(collator), std::move(table)});
        }
        return opened;
    }();
    return locales;
}

int sign(int value) { return (value > 0) - (value < 0); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto& locales = keyedLocales();
    FuzzedDataProvider input(data, size);
    const KeyedLocale& locale = locales[input.ConsumeIntegralInRange<std::size_t>(0, locales.size() - 1)];
    const std::string a = input.ConsumeRandomLengthString(64);
    const std::string b = input.ConsumeRemainingBytesAsString();

    TableSortKeys::Scratch scratch;
    std::string keyA;
    std::string keyB;
    locale.table->append(keyA, a, scratch);
    locale.table->append(keyB, b, scratch);
    if (sign(keyA.compare(keyB)) != test::icuOrder(*locale.collator, a, b))
        std::abort();
    return 0;
}
