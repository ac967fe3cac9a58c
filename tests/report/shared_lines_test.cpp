// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines that share bytes may be read and dropped on one thread while the list
// they came from stores new texts on another. Run under ThreadSanitizer by
// the tsan preset, which sees any race on a block's count or bytes.
#include "report/text_list.hpp"
#include "support/lists.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace varnok {
namespace {

TEST(SharedLines, CopiesGoToAnotherThreadWhileTheirListStoresMore)
{
    TStringList list;
    for (int i = 0; i < 100; ++i)
        list.append("kard" + std::to_string(i) + "=1");
    std::vector<std::string> seen;
    {
        TStringList copy(list); // its lines view the list's store blocks
        std::jthread reader([copy = std::move(copy), &seen]() mutable {
            for (int i = 0; i < copy.count(); ++i)
                seen.emplace_back(copy.at(i));
            copy.clear(); // drops its handles to the blocks here
        });
        for (int i = 0; i < 1000; ++i) // writes into the same block, past the copied lines
            list.append("pajzs" + std::to_string(i) + "=2");
        for (int i = 0; i < 100; ++i)
            list.replace(i, "ital" + std::to_string(i) + "=3");
    }
    ASSERT_EQ(seen.size(), 100U);
    EXPECT_EQ(seen[42], "kard42=1");
    EXPECT_EQ(list.at(42), "ital42=3");
    EXPECT_EQ(list.at(1099), "pajzs999=2");
}

} // namespace
} // namespace varnok
