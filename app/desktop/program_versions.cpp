// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/program_versions.hpp"

#include <QtGlobal>

#include <unicode/uversion.h>

namespace varnok {

// Collects version texts: Varnok's is fixed when it is built, the libraries' are asked of them at
// run time.
std::string varnokVersion() { return VARNOK_VERSION; }

std::vector<LibraryVersion> runtimeLibraries()
{
    UVersionInfo icu;
    u_getVersion(icu);
    char icuText[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(icu, icuText);
    // The braces copy icuText into a std::string, so the local buffer may end here.
    return {{"Qt", qVersion()}, {"ICU", icuText}};
}

std::string versionText()
{
    std::string text = "varnok " + varnokVersion() + "\n";
    for (const LibraryVersion& library : runtimeLibraries())
        text += library.name + " " + library.version + "\n";
    return text;
}

} // namespace varnok
