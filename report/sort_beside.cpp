/*
 * Chooses by line count which thread sorts a list.
 */
#include "report/sort_beside.hpp"

#include "report/line_sorter.hpp"

namespace varnok {

TaskBeside sortBeside(TStringList& list, SortKeyMemo* memo)
{
    if (list.count() < linesWorthAThread) {
        list.sort(memo);
        return {};
    }
    // The list is captured by reference and must outlive the task.
    return TaskBeside([&list, memo] { list.sort(memo); });
}

} // namespace varnok
