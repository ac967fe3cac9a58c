// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/program_versions.hpp"

#include <QtGlobal>

#include <unicode/uversion.h>

#include <gtest/gtest.h>

#include <regex>

namespace varnok {
namespace {

// Compares the versions the program reports with what the loaded Qt and ICU say of themselves, and
// checks the text that lists them line by line. ICU's version is cut to its first two numbers
// here.
std::string loadedIcuVersion()
{
    UVersionInfo icu;
    u_getVersion(icu);
    return std::to_string(icu[0]) + "." + std::to_string(icu[1]);
}

TEST(ProgramVersions, NameTheBuildsVersionAndTheLibrariesAsLoaded)
{
    EXPECT_EQ(varnokVersion(), VARNOK_VERSION);
    EXPECT_TRUE(std::regex_match(varnokVersion(), std::regex(R"(\d+\.\d+\.\d+)"))) << varnokVersion();
    const std::vector<LibraryVersion> libraries = runtimeLibraries();
    ASSERT_EQ(libraries.size(), 2u);
    EXPECT_EQ(libraries[0].name, "Qt");
    // qVersion() names the Qt loaded at run time, not the one whose headers were compiled in.
    EXPECT_EQ(libraries[0].version, qVersion());
    EXPECT_EQ(libraries[1].name, "ICU");
    // Only the beginning has to match, so further version parts may follow.
    EXPECT_EQ(libraries[1].version.substr(0, loadedIcuVersion().size()), loadedIcuVersion());
}

TEST(ProgramVersions, VersionTextIsOneLineForVarnokAndOnePerLibrary)
{
    const std::vector<LibraryVersion> libraries = runtimeLibraries();
    EXPECT_EQ(versionText(),
              "varnok " VARNOK_VERSION "\nQt " + std::string(qVersion()) + "\nICU " + libraries[1].version + "\n");
}

} // namespace
} // namespace varnok
