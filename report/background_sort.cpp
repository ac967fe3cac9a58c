#include "report/background_sort.hpp"

#include <system_error>
#include <utility>

namespace varnok {
namespace {

// Below this many lines a sort takes about as long as starting a thread and
// opening its collator.
constexpr int worthAThread = 2048;

} // namespace

BackgroundSort::BackgroundSort(TStringList& list, SortKeyMemo* memo)
{
    if (list.count() >= worthAThread) {
        try {
            thread_ = std::thread([this, &list, memo] {
                try {
                    list.sort(memo);
                } catch (...) {
                    error_ = std::current_exception();
                }
            });
            return;
        } catch (const std::system_error&) {
            // No second thread to be had: sorted below, here.
        }
    }
    list.sort(memo);
}

BackgroundSort::~BackgroundSort()
{
    if (thread_.joinable())
        thread_.join();
}

void BackgroundSort::join()
{
    if (thread_.joinable())
        thread_.join();
    if (error_)
        std::rethrow_exception(std::exchange(error_, nullptr));
}

} // namespace varnok
