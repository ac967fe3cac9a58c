// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/running_totals.hpp"

#include "report/whole_number.hpp"

namespace varnok {

void RunningTotals::add(std::string_view name, std::int32_t count)
{
    const auto apply = [this, count](std::int32_t total) {
        return sign_ == Sign::add ? checkedAdd(total, count) : checkedSubtract(total, count);
    };
    const TStringList::NumberedName numbered = list_.numberedName(name);
    if (numbered.id == NameIndex::noName) {
        // A name holding "=" is never found itself, so each of its counts
        // makes an entry of its own. That entry's name, its text before the
        // first "=", is found by later lookups, which must meet it where the
        // entry stands: it is written at once, after the totals so far.
        const std::int32_t own = apply(0);
        write();
        list_.setValue(numbered, writeWholeNumber(own));
        return;
    }
    const std::int32_t index = totalOfName_.find(numbered.id);
    if (index == NumberTable::absent) {
        const std::int32_t first = apply(countOrZero(list_.value(numbered)));
        totalOfName_.addIfAbsent(numbered.id, static_cast<std::int32_t>(totals_.size()));
        totals_.push_back({numbered, first});
        return;
    }
    Total& total = totals_[static_cast<std::size_t>(index)];
    total.count = apply(total.count);
    total.name = numbered;
}

void RunningTotals::write()
{
    for (const Total& total : totals_) {
        list_.setValue(total.name, writeWholeNumber(total.count));
        totalOfName_.remove(total.name.id);
    }
    totals_.clear();
}

} // namespace varnok
