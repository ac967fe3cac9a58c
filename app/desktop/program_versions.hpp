// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace varnok {

// A library Varnok runs with, and the version of it that is loaded.
struct LibraryVersion {
    std::string name;
    std::string version;
};

// Varnok's own version, as project(VERSION) in CMakeLists.txt gives it.
std::string varnokVersion();

// The libraries that do Varnok's work, as loaded now rather than as built
// against (a newer one may have come with an upgrade): Qt and ICU.
std::vector<LibraryVersion> runtimeLibraries();

// What varnok --version prints: "varnok VERSION", then one line per library
// ("Qt 6.4.2"). The About box shows the same.
std::string versionText();

} // namespace varnok
