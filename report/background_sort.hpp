#pragma once

#include "report/text_list.hpp"

#include <exception>
#include <thread>

namespace varnok {

// Sorts a list on a second thread while the caller goes on with other lists:
// a large list's sort keys cost the collator a good part of a comparison, and
// the other core would wait meanwhile. Until join, the list and every list
// sharing text with it belong to the sort. A short list, or any list where no
// thread can be started, is sorted at once on the calling thread.
class BackgroundSort {
public:
    BackgroundSort(TStringList& list, SortKeyMemo* memo);
    BackgroundSort(const BackgroundSort&) = delete;
    BackgroundSort& operator=(const BackgroundSort&) = delete;
    // Waits for a sort that join did not wait for; its error is then lost.
    ~BackgroundSort();

    // Waits for the sort to end; throws what the sort threw.
    void join();

private:
    std::thread thread_;
    std::exception_ptr error_;
};

} // namespace varnok
