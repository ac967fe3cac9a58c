// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace varnok {

// What a command's arguments hold.
struct CommandArguments {
    std::string folder = ".";
    std::vector<std::string> operands;
    std::map<std::string, std::string, std::less<>> options; // beyond --folder: name -> value ("" for a flag)
};

} // namespace varnok
