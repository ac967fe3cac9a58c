// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/error.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace varnok::test {

// The message of the program's error that operation throws; fails the test
// when it throws none.
inline std::string errorOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const Error& error) {
        return error.message();
    }
    ADD_FAILURE() << "no error";
    return {};
}

} // namespace varnok::test
