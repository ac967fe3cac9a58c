#include "compare/kivon.hpp"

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
constexpr long long passShare = 5; // positions a pass moves the bar

std::int32_t countOrZero(std::string_view value) { return value.empty() ? 0 : parseWholeNumber(value); }

// One pass over the entries of walked: for each name, the difference
// minuend - subtracted goes into result unless it is 0. The walked
// inventory's own count must read as a number; the other may lack the name.
void differencePass(const TStringList& walked, bool walkedIsMinuend, const TStringList& other, TStringList& result,
                    ProgressIndicator& progress)
{
    const int base = progress.position();
    const int n = walked.count();
    for (int i = 0; i < n; ++i) {
        const std::string_view name = splitEntry(walked.at(i)).name;
        const std::int32_t own = parseWholeNumber(walked.value(name));
        const std::int32_t others = countOrZero(other.value(name));
        const std::int32_t difference = walkedIsMinuend ? checkedSubtract(own, others) : checkedSubtract(others, own);
        if (difference != 0)
            result.setValue(name, writeWholeNumber(difference));
        progress.setPosition(progressPosition(base, static_cast<long double>(passShare * i) / n));
    }
}

void formatListing(TStringList& result)
{
    const int n = result.count();
    for (int i = 0; i < n; ++i) {
        const std::string name(splitEntry(result.at(i)).name);
        const std::int32_t difference = parseWholeNumber(result.value(name));
        result.replace(i, writeWholeNumberInField(difference, differenceWidth) + " " + name);
    }
    if (result.count() == 0)
        result.append(std::string(noChange));
}

} // namespace

void kivon(const TStringList& minuend, const TStringList& subtracted, TStringList& result, ProgressIndicator& progress)
{
    result.clear();
    differencePass(subtracted, false, minuend, result, progress);
    differencePass(minuend, true, subtracted, result, progress);
    result.sort();
    formatListing(result);
}

} // namespace varnok
