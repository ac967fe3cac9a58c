// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/name_comparison.hpp"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

// Pins the name comparison to Hungarian so that no result depends on the
// machine's locale.
int main(int argc, char** argv)
{
#ifdef _WIN32
    // ctest takes the list of tests from this output line by line and wants
    // "\n" line ends, not the "\r\n" that Windows' text mode writes.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    varnok::useComparisonLocale("hu_HU");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
