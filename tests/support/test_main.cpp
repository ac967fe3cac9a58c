// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/name_comparison.hpp"

#include <gtest/gtest.h>

// Pins the name comparison to Hungarian so that no result depends on the
// machine's locale.
int main(int argc, char** argv)
{
    varnok::useComparisonLocale("hu_HU");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
