// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

namespace varnok {

// Why a file could not be saved at path, as far as its folder tells, in code
// page 1250: "A fájl nem menthető: <path> – <reason>". written: the file was
// created but not every byte got into it.
std::string saveFailureDetail(const std::filesystem::path& path, bool written);

// A path as the user reads it (code page 1250): a name that is UTF-8 is
// decoded, one that is not is taken as the code page 1250 bytes it is.
std::string shownPath(const std::filesystem::path& path);

} // namespace varnok
