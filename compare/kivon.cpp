#include "compare/kivon.hpp"

#include "inventory/progress_shares.hpp"
#include "report/cp1250.hpp"
#include "report/line_sorter.hpp"
#include "report/whole_number.hpp"
#include "storage/task_beside.hpp"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {
namespace {

using namespace varnok::literals;

constexpr std::string_view noChange = "Nincs változás!"_cp;
constexpr int differenceWidth = 6;

// The inventory a difference pass walks: each of its entries' counts must
// read as a number, while the other inventory may lack the name.
enum class Walked { minuend, subtracted };

// What a difference pass found, before anything went into the result: the
// lines of the walked inventory whose difference is not 0, in order, and the
// error that stopped the pass, if one did.
struct PassFindings {
    struct Difference {
        int line;
        std::int32_t difference;
        TStringList::NumberedName name;
    };
    std::vector<Difference> differences;
    int linesDone = 0; // the lines before the error, else all
    std::exception_ptr error;
};

// Works a difference pass out, reading the two inventories only: for each
// name of the walked one, minuend - subtracted. Throws nothing; what stops it
// is kept for applyFindings to throw at its place.
PassFindings findDifferences(const TStringList::ReadOnlyNames& walkedNames, const TStringList::ReadOnlyNames& otherNames,
                             Walked walked)
{
    PassFindings findings;
    try {
        for (int& i = findings.linesDone; i < walkedNames.count(); ++i) {
            const TStringList::NumberedName name = walkedNames.nameAt(i);
            const std::int32_t own = parseWholeNumber(walkedNames.value(name.id));
            const std::int32_t others = countOrZero(otherNames.value(name.id));
            const std::int32_t difference =
                walked == Walked::minuend ? checkedSubtract(own, others) : checkedSubtract(others, own);
            if (difference != 0)
                findings.differences.push_back({i, difference, name});
        }
    } catch (...) {
        findings.error = std::current_exception();
    }
    return findings;
}

// Puts a pass's differences into result line by line, with the progress a
// pass over lineCount lines makes, and throws the error that stopped it.
void applyFindings(const PassFindings& findings, int lineCount, TStringList& result, ProgressIndicator& progress)
{
    const int base = progress.position();
    auto next = findings.differences.begin();
    for (int i = 0; i < findings.linesDone; ++i) {
        if (next != findings.differences.end() && next->line == i) {
            result.setValue(next->name, writeWholeNumber(next->difference));
            ++next;
        }
        progress.setPosition(progressPosition(base, i, lineCount, differencePassShare));
    }
    if (findings.error)
        std::rethrow_exception(findings.error);
}

// The two difference passes into result, the subtracted inventory walked
// first: each name that differs goes in at the first pass that meets it, as
// it is spelt in the last. Both passes only read the inventories, so a long
// minuend's pass is worked out on a second thread meanwhile.
void differencePasses(const TStringList& minuend, const TStringList& subtracted, TStringList& result,
                      ProgressIndicator& progress)
{
    const TStringList::ReadOnlyNames minuendNames = minuend.readOnlyNames();
    const TStringList::ReadOnlyNames subtractedNames = subtracted.readOnlyNames();
    PassFindings minuendPass;
    const auto findMinuendPass = [&] { minuendPass = findDifferences(minuendNames, subtractedNames, Walked::minuend); };
    TaskBeside findingBeside;
    if (minuend.count() >= linesWorthAThread)
        findingBeside = TaskBeside(findMinuendPass);
    else
        findMinuendPass();
    applyFindings(findDifferences(subtractedNames, minuendNames, Walked::subtracted), subtracted.count(), result,
                  progress);
    findingBeside.join();
    applyFindings(minuendPass, minuend.count(), result, progress);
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
    differencePasses(minuend, subtracted, result, progress);
    result.sortWithKeysOnTwoThreads();
    formatListing(result);
}

} // namespace varnok
