// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/display_check.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace varnok {
namespace {

using testing::HasSubstr;

// Runs missingDisplay over a table of environments and checks the line it gives when no display
// can be reached. The variables come from a lookup function passed in, so the environment of the
// test process plays no part.
struct DisplayCase {
    std::map<std::string, std::string> environment;
    const char* missing; // what the line says is not set; null: the window can open
};

TEST(MissingDisplay, SaysSoOnlyWhenThePlatformHasNoDisplay)
{
    // An empty variable counts as not set. Without a platform name either variable will do; xcb
    // needs DISPLAY even when WAYLAND_DISPLAY is set, and wayland the reverse. Options after a
    // colon, as in "xcb:nomitshm", do not change the platform, and offscreen and vnc need neither.
    const DisplayCase cases[] = {
        {{}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{{"DISPLAY", ""}}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{{"DISPLAY", ":0"}}, nullptr},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, nullptr},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, "DISPLAY is not set"},
        {{{"QT_QPA_PLATFORM", "xcb:nomitshm"}, {"DISPLAY", ":99"}}, nullptr},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, "WAYLAND_DISPLAY is not set"},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, nullptr},
        {{{"QT_QPA_PLATFORM", "vnc"}}, nullptr},
    };
    for (const DisplayCase& one : cases) {
        // Answers as getenv does, with null for a variable that is absent. The pointer stays valid
        // because the map outlives the call.
        const auto why = missingDisplay([&](const char* name) -> const char* {
            const auto found = one.environment.find(name);
            return found == one.environment.end() ? nullptr : found->second.c_str();
        });
        if (!one.missing) {
            EXPECT_EQ(why, std::nullopt) << testing::PrintToString(one.environment);
            continue;
        }
        ASSERT_TRUE(why) << testing::PrintToString(one.environment);
        EXPECT_THAT(*why, testing::StartsWith("varnok: no display"));
        EXPECT_THAT(*why, HasSubstr(std::string("(") + one.missing + ")"));
        EXPECT_THAT(*why, HasSubstr("xvfb-run varnok"));
        EXPECT_EQ(why->find('\n'), std::string::npos);
    }
}

} // namespace
} // namespace varnok
