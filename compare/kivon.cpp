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

// One pass over the entries of the walked inventory: for each name, the
// difference minuend - subtracted goes into result unless it is 0.
void differencePass(const TStringList& minuend, const TStringList& subtracted, Walked walked, TStringList& result,
                    ProgressIndicator& progress)
{
    const TStringList& walkedList = walked == Walked::minuend ? minuend : subtracted;
    const TStringList& other = walked == Walked::minuend ? subtracted : minuend;
    const int base = progress.position();
    const int n = walkedList.count();
    for (int i = 0; i < n; ++i) {
        const TStringList::NumberedName name = walkedList.numberedNameAt(i);
        const std::int32_t own = parseWholeNumber(walkedList.value(name));
        const std::int32_t others = countOrZero(other.value(name));
        const std::int32_t difference =
            walked == Walked::minuend ? checkedSubtract(own, others) : checkedSubtract(others, own);
        if (difference != 0)
            result.setValue(name, writeWholeNumber(difference));
        progress.setPosition(progressPosition(base, i, n, differencePassShare));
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
    differencePass(minuend, subtracted, Walked::subtracted, result, progress);
    differencePass(minuend, subtracted, Walked::minuend, result, progress);
    result.sortWithKeysOnTwoThreads();
    formatListing(result);
}

} // namespace varnok
