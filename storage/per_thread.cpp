// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/per_thread.hpp"

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <new>

namespace varnok::per_thread_detail {

std::uint32_t newSlot(void (*destroy)(void*))
{
    // A 64-bit callback's calling convention is the only one: WINAPI changes
    // nothing there.
    const DWORD slot = FlsAlloc(reinterpret_cast<PFLS_CALLBACK_FUNCTION>(destroy));
    if (slot == FLS_OUT_OF_INDEXES)
        throw std::bad_alloc();
    return slot;
}

void* valueOf(std::uint32_t slot) { return FlsGetValue(slot); }

void setValue(std::uint32_t slot, void* value)
{
    if (!FlsSetValue(slot, value))
        throw std::bad_alloc();
}

} // namespace varnok::per_thread_detail
#endif
