// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace varnok {

// How many positions of the progress bar (0 to 100) each pass of a
// comparison moves it on. An extraction: the section pass, then the tally's
// end-of-turn inventory, change entries and start-of-turn inventory. kivon:
// each of its two difference passes.
inline constexpr std::int32_t sectionPassShare = 35;
inline constexpr std::int32_t endInventoryShare = 1;
inline constexpr std::int32_t changeEntriesShare = 1;
inline constexpr std::int32_t startInventoryShare = 3;
inline constexpr std::int32_t differencePassShare = 5;

// How far one whole extraction moves the bar.
inline constexpr std::int32_t extractionShare =
    sectionPassShare + endInventoryShare + changeEntriesShare + startInventoryShare;

} // namespace varnok
