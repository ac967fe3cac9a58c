// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>

// Setting and removing environment variables for a test, where the standard
// library only reads them (std::getenv). Windows has no empty variable:
// setting one to "" removes it, which the program reads alike.
namespace varnok::test {

inline void setEnvironment(const char* name, const char* value)
{
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

inline void unsetEnvironment(const char* name)
{
#ifdef _WIN32
    _putenv_s(name, "");
#else
    unsetenv(name);
#endif
}

} // namespace varnok::test
