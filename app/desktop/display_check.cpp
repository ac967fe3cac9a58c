// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/display_check.hpp"

#include <string_view>

namespace varnok {
namespace {

// Judges by environment variables alone, without trying to connect to a display. A variable set to
// the empty text counts as unset.
bool isSet(const Environment& environment, const char* name)
{
    const char* value = environment(name);
    return value && *value;
}

} // namespace

std::optional<std::string> missingDisplay(const Environment& environment)
{
    const char* platformValue = environment("QT_QPA_PLATFORM");
    std::string_view platform = platformValue ? platformValue : "";
    // Without a colon find() gives npos, and substr() keeps the whole name.
    platform = platform.substr(0, platform.find(':')); // "xcb:option" names xcb
    // An empty platform makes both x and wayland true, since either may then be picked.
    const bool x = platform.empty() || platform == "xcb";
    const bool wayland = platform.empty() || platform.starts_with("wayland");
    if (!x && !wayland)
        return std::nullopt; // offscreen, vnc, eglfs, ...: no display needed
    // One display is enough when both are possible; with "xcb" named, WAYLAND_DISPLAY alone does
    // not help.
    if ((x && isSet(environment, "DISPLAY")) || (wayland && isSet(environment, "WAYLAND_DISPLAY")))
        return std::nullopt;
    const std::string_view unset = x && wayland ? "neither DISPLAY nor WAYLAND_DISPLAY is set"
                                   : x          ? "DISPLAY is not set"
                                                : "WAYLAND_DISPLAY is not set";
    return "varnok: no display to open the window on (" + std::string(unset) +
           "); start it on a virtual one with \"xvfb-run varnok\", or see \"varnok --help\" for the commands";
}

} // namespace varnok
