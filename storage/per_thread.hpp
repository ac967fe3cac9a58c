// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace varnok {

#ifdef _WIN32
namespace per_thread_detail {
// A fiber-local slot whose callback Windows calls with a thread's value when
// the thread ends; its value on this thread, and the setting of it.
std::uint32_t newSlot(void (*destroy)(void*));
void* valueOf(std::uint32_t slot);
void setValue(std::uint32_t slot, void* value);
} // namespace per_thread_detail
#endif

// The calling thread's own T, made at its first use and destroyed when the
// thread ends: a thread_local. On Windows the MinGW runtime frees a thread's
// thread_local storage before it runs the destructors of the objects in it,
// which then read freed memory; there a fiber-local slot holds each thread's
// object, which the system destroys at the thread's end.
template <class T>
T& perThread()
{
#ifdef _WIN32
    static const std::uint32_t slot = per_thread_detail::newSlot([](void* object) { delete static_cast<T*>(object); });
    if (void* held = per_thread_detail::valueOf(slot))
        return *static_cast<T*>(held);
    T* made = new T();
    per_thread_detail::setValue(slot, made);
    return *made;
#else
    thread_local T mine;
    return mine;
#endif
}

} // namespace varnok
