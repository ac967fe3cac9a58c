// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compare/kivon.hpp"

#include "inventory/progress_shares.hpp"
#include "report/cp1250.hpp"
#include "report/whole_number.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace varnok {
namespace {

using namespace varnok::literals;

constexpr std::string_view noChange = "Nincs változás!"_cp;
constexpr int differenceWidth = 6;

// The inventory a difference pass walks: each of its entries' counts must
// read as a number, while the other inventory may lack the name.
enum class Walked { minuend, subtracted };

// One difference pass: for each name of the walked inventory, in order,
// minuend - subtracted goes into result unless it is 0, with the progress a
// pass over the walked lines makes.
void differencePass(const TStringList& walked, const TStringList& other, Walked which, TStringList& result,
                    ProgressIndicator& progress)
{
    const int base = progress.position();
    const int lineCount = walked.count();
    for (int i = 0; i < lineCount; ++i) {
        const TStringList::NumberedName name = walked.numberedNameAt(i);
        const std::int32_t own = parseWholeNumber(walked.value(name));
        const std::int32_t others = countOrZero(other.value(name));
        const std::int32_t difference =
            which == Walked::minuend ? checkedSubtract(own, others) : checkedSubtract(others, own);
        if (difference != 0)
            result.setValue(name, writeWholeNumber(difference));
        progress.setPosition(progressPosition(base, i, lineCount, differencePassShare));
    }
}

// Each name stands in result once (setValue stores an equal name in place),
// so a line's own value is the value of its name.
void formatListing(TStringList& result)
{
    const int n = result.count();
    for (int i = 0; i < n; ++i) {
        const auto [name, value] = splitEntry(result.at(i));
        const std::int32_t difference = parseWholeNumber(value);
        result.replace(i, writeWholeNumberInField(difference, differenceWidth) + " " + std::string(name));
    }
    if (result.count() == 0)
        result.append(std::string(noChange));
}

} // namespace

void kivon(const TStringList& minuend, const TStringList& subtracted, TStringList& result, ProgressIndicator& progress)
{
    result.clear();
    // The subtracted inventory is walked first: each name that differs goes
    // in at the first pass that meets it, as it is spelt in the last.
    differencePass(subtracted, minuend, Walked::subtracted, result, progress);
    differencePass(minuend, subtracted, Walked::minuend, result, progress);
    result.sort();
    formatListing(result);
}

} // namespace varnok
