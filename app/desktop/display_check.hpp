// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace varnok {

// The environment variable of that name, or null when it is not set.
using Environment = std::function<const char*(const char*)>;

// Why the window cannot open in this environment: the X or Wayland platform
// that Qt would pick (QT_QPA_PLATFORM, else either) has no display to talk
// to. One line for standard error, with the hint of a virtual display;
// nothing when the window can open (a display, or a platform such as
// "offscreen" that needs none).
std::optional<std::string> missingDisplay(const Environment& environment);

} // namespace varnok
