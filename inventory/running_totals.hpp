// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/text_list.hpp"
#include "storage/number_table.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace varnok {

// Keeps running totals by name for a tally list and writes each name's entry
// once, at the end (or when a name holding "=" comes, whose entry later
// lookups must find in the list), with the very result of calling, for each
// count in turn,
// list.setValue(name, value(name) + count) (or - count): the entry stands in
// place of the name's first entry, else it is appended where the name was
// first met, spelt as the name's latest count spells it. A report repeats its
// names many times, and rewriting the entry per count would store a new text
// (and look the name up twice) each time.
class RunningTotals {
public:
    enum class Sign { add, subtract };

    RunningTotals(TStringList& list, Sign sign) : list_(list), sign_(sign) {}

    // Adds count to (or subtracts it from) name's total, which starts as the
    // list's count of name. Throws "Integer overflow" and then changes
    // nothing. The name's bytes must stay valid until write.
    void add(std::string_view name, std::int32_t count);

    // Writes every total into the list.
    void write();

private:
    struct Total {
        TStringList::NumberedName name; // the latest spelling
        std::int32_t count;
    };

    TStringList& list_;
    Sign sign_;
    std::vector<Total> totals_; // in the order the names were first met
    NumberTable totalOfName_;   // name number -> index in totals_
};

// Runs addAll(totals) and writes the totals, also when addAll throws: the list
// then holds what the counts before the failing one made of it.
template <class AddAll>
void addAndWrite(RunningTotals& totals, AddAll&& addAll)
{
    try {
        addAll(totals);
    } catch (...) {
        totals.write();
        throw;
    }
    totals.write();
}

} // namespace varnok
