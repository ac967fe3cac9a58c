#include "storage/memory_reuse.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace varnok {

void keepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Large blocks come from the heap, not from mappings of their own that
    // are unmapped when freed, and the top of the heap is not trimmed.
    constexpr int largest = 1 << 30;
    mallopt(M_MMAP_THRESHOLD, largest);
    mallopt(M_TRIM_THRESHOLD, largest);
#endif
}

} // namespace varnok
