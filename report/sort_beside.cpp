#include "report/sort_beside.hpp"

namespace varnok {
namespace {

// Below this many lines a sort takes about as long as starting a thread and
// opening its collator.
constexpr int worthAThread = 2048;

} // namespace

TaskBeside sortBeside(TStringList& list, SortKeyMemo* memo)
{
    if (list.count() < worthAThread) {
        list.sort(memo);
        return {};
    }
    return TaskBeside([&list, memo] { list.sort(memo); });
}

} // namespace varnok
