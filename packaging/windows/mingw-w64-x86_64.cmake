# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CMake toolchain file: cross-compiles for 64-bit Windows with Debian's
# MinGW-w64 compilers (the -posix variants, whose C++ runtime has std::thread
# and std::mutex, which Qt needs).
#
# The Windows libraries (Qt, ICU, GoogleTest) come from the cache prefix that
# scripts/windows-package.sh builds. Its location is taken, in this order,
# from the CMake variable VARNOK_WINDOWS_PREFIX, the environment variable of
# the same name, and ${XDG_CACHE_HOME:-$HOME/.cache}/varnok-windows/prefix.
# Directories given in CMAKE_PREFIX_PATH are searched as well.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VARNOK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VARNOK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VARNOK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VARNOK_MINGW_TRIPLE}-windres)

if(NOT VARNOK_WINDOWS_PREFIX)
    if(DEFINED ENV{VARNOK_WINDOWS_PREFIX} AND NOT "$ENV{VARNOK_WINDOWS_PREFIX}" STREQUAL "")
        set(VARNOK_WINDOWS_PREFIX "$ENV{VARNOK_WINDOWS_PREFIX}")
    elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
        set(VARNOK_WINDOWS_PREFIX "$ENV{XDG_CACHE_HOME}/varnok-windows/prefix")
    else()
        set(VARNOK_WINDOWS_PREFIX "$ENV{HOME}/.cache/varnok-windows/prefix")
    endif()
endif()
# Toolchain files run again in try_compile projects: pass the prefix on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VARNOK_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${VARNOK_MINGW_TRIPLE} ${VARNOK_WINDOWS_PREFIX} ${CMAKE_PREFIX_PATH})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)

# Build tools (moc, rcc, uic, ...) are the host's; headers, libraries and
# CMake packages are the Windows ones only.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A cross-built Qt runs its code generators from the host's Qt of the same
# version (Debian's qt6-base-dev-tools).
if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr)
endif()
if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
