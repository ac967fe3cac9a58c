// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace varnok::bench {

// A pair of reports (previous turn, current turn) built to find the slowest
// paths of a comparison, of about the given size.
struct HostilePair {
    std::string previous;
    std::string current;
};

// The shapes, by name: "names" (one distinct item name a line, count given),
// "nested_remarks" (entries closed by ") " before "[be[be…[benne nne nne "),
// "many_remarks" ("1 kard" followed by "[üres]" again and again),
// "far_change" (entries closed by ") " before text each cleaning changes once),
// "many_names" (the ordinary benchmark's shape, for reference).
std::vector<std::string> hostileShapeNames();

// The pair of shape name; size is a count of names for "names" and a count of
// bytes for the others.
HostilePair hostilePair(const std::string& shape, std::size_t size);

} // namespace varnok::bench
