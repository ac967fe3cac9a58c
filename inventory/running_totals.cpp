#include "inventory/running_totals.hpp"

#include "report/whole_number.hpp"

namespace varnok {

void RunningTotals::add(std::string_view name, std::int32_t count)
{
    const auto apply = [this, count](std::int32_t total) {
        return sign_ == Sign::add ? checkedAdd(total, count) : checkedSubtract(total, count);
    };
    const TStringList::NumberedName numbered = list_.numberedName(name);
    // A name holding "=" is never found as an entry's name: each of its
    // counts makes an entry of its own.
    const std::int32_t index = numbered.id == NameIndex::noName ? NumberTable::absent : totalOfName_.find(numbered.id);
    if (index == NumberTable::absent) {
        const std::int32_t first = apply(countOrZero(list_.value(numbered)));
        if (numbered.id != NameIndex::noName)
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
    for (const Total& total : totals_)
        list_.setValue(total.name, writeWholeNumber(total.count));
    totals_.clear();
}

} // namespace varnok
