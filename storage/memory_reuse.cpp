// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/memory_reuse.hpp"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__GLIBC__) && defined(__linux__)
#include <sys/mman.h>

#include <cstdint>
#endif

namespace varnok {
namespace {

#if defined(__GLIBC__) && defined(__linux__)
// Marks the heap's next 512 MB for large (2 MB) pages: a first comparison
// fills its lists with fresh memory, and the system supplies a large page with
// one fault where small pages take 512, each of them costly on a virtual
// machine. The stretch is taken from the heap and handed back at once: it
// stays part of the heap (which is never trimmed) and costs no memory until
// the lists reach into it.
void markHeapForLargePages()
{
    constexpr std::size_t stretch = std::size_t{512} << 20;
    constexpr std::uintptr_t largePage = std::uintptr_t{2} << 20;
    void* block = std::malloc(stretch);
    if (block == nullptr)
        return;
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t start = (address + largePage - 1) & ~(largePage - 1);
    const std::uintptr_t end = (address + stretch) & ~(largePage - 1);
    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    std::free(block);
}
#endif

} // namespace

void keepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Large blocks come from the heap, not from mappings of their own that
    // are unmapped when freed, and the top of the heap is not trimmed.
    constexpr int largest = 1 << 30;
    mallopt(M_MMAP_THRESHOLD, largest);
    mallopt(M_TRIM_THRESHOLD, largest);
    // Every thread takes its memory from this one heap, not from a heap of
    // its own: what one thread frees, another reuses, and all of it lies in
    // the stretch marked for large pages. A comparison's second threads
    // allocate seldom (text in large blocks), so the shared lock costs little.
    mallopt(M_ARENA_MAX, 1);
#endif
#if defined(__GLIBC__) && defined(__linux__)
    markHeapForLargePages();
#endif
}

} // namespace varnok
