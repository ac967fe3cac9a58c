// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <system_error>
#include <thread>

// Where the library runs work beside other work: the one place it starts a
// thread.
namespace varnok {

// Runs previous on this thread and current on a second one at the same time,
// and returns once both are done. When previous throws, its error is thrown
// and current's outcome is dropped; else current's error, if any. Where no
// thread can be had, current runs after previous, with the same outcome.
template <class Previous, class Current>
void sideBySide(Previous&& previous, Current&& current)
{
    std::exception_ptr currentError;
    const auto runCurrent = [&]() noexcept {
        try {
            current();
        } catch (...) {
            currentError = std::current_exception();
        }
    };
    std::jthread beside;
    try {
        beside = std::jthread(runCurrent);
    } catch (const std::system_error&) {
        // No second thread: previous's error must still win, so current waits.
        previous();
        runCurrent();
    }
    if (beside.joinable()) {
        previous(); // should it throw, beside is joined on the way out
        beside.join();
    }
    if (currentError)
        std::rethrow_exception(currentError);
}

} // namespace varnok
