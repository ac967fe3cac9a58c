#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Varnok for 64-bit Windows on Debian 12 with MinGW-w64.
#
# First the Windows libraries Varnok needs (ICU with its data trimmed, Qt
# base, Qt Charts, GoogleTest), cross-built once into a cache by the CMake
# superbuild packaging/windows/superbuild/ (its CMakeLists.txt describes the
# cache's folders). A library whose steps have all run is not built again;
# an interrupted build resumes at the step it stopped in.
#
# Then, every run (scripts/windows/package-stages.sh): varnok.exe and
# varnok.com cross-built, the portable folder, and in build/windows/
# varnok-VERSION-windows.zip and varnok-VERSION-setup.exe (NSIS).
#
# Usage: scripts/windows-package.sh [--libraries-only] [--print-prefix]
#                                   [--print-runtime-files] [--libraries-ready]
#   --libraries-only       build the library cache and stop
#   --print-prefix         print the cache prefix and exit (for other scripts)
#   --print-runtime-files  print the DLLs and plugins, relative to the prefix,
#                          that go beside varnok.exe, and exit
#   --libraries-ready      exit 0 when the library cache holds every library
#
# Environment:
#   VARNOK_WINDOWS_CACHE    cache directory (default
#                           ${XDG_CACHE_HOME:-$HOME/.cache}/varnok-windows)
#   VARNOK_QTCHARTS_SOURCE  a Qt Charts git repository with tag v6.4.2, or a
#                           Qt Charts 6.4.2 source tree (default: Qt's own)
#   VARNOK_JOBS             parallel jobs (default 2)
#
# Other scripts can source this file to get windows_prefix and
# windows_runtime_files without running anything.
set -euo pipefail

VARNOK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WINDOWS_CACHE=${VARNOK_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/varnok-windows}
WINDOWS_PREFIX=$WINDOWS_CACHE/prefix
TOOLCHAIN_FILE=$VARNOK_ROOT/packaging/windows/mingw-w64-x86_64.cmake
JOBS=${VARNOK_JOBS:-2}

ICU_VERSION=72
SUPERBUILD=$WINDOWS_CACHE/superbuild

# Debian packages the library stage needs.
LIBRARY_PACKAGES="g++-mingw-w64-x86-64-posix mingw-w64-tools cmake ninja-build
    make python3 dpkg-dev git xz-utils qt6-base-dev qt6-base-dev-tools googletest"
# Debian packages the later stages need (running under Wine, the installer).
PACKAGING_PACKAGES="wine64 wine fonts-wine nsis zip icoutils xvfb xauth xdotool imagemagick"

windows_prefix() { printf '%s\n' "$WINDOWS_PREFIX"; }

# The files, relative to the prefix, that a Windows build of Varnok needs
# beside varnok.exe (plugins keep their folder: platforms/, styles/).
windows_runtime_files() {
    cat <<EOF
bin/Qt6Core.dll
bin/Qt6Gui.dll
bin/Qt6Widgets.dll
bin/Qt6Charts.dll
bin/icuuc$ICU_VERSION.dll
bin/icuin$ICU_VERSION.dll
bin/icudt$ICU_VERSION.dll
bin/libgcc_s_seh-1.dll
bin/libstdc++-6.dll
bin/libwinpthread-1.dll
plugins/platforms/qwindows.dll
plugins/styles/qwindowsvistastyle.dll
EOF
}

# ---------------------------------------------------------------- helpers

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the named Debian packages that are missing.
install_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    apt_get update -qq
    DEBIAN_FRONTEND=noninteractive apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get, waiting while another process holds the dpkg or apt lock.
apt_get() {
    local try out rc
    for try in $(seq 1 45); do
        rc=0
        out=$(as_root apt-get "$@" 2>&1) || rc=$?
        printf '%s\n' "$out"
        [ $rc -ne 0 ] || return 0
        grep -q 'Could not get lock\|Unable to lock\|Unable to acquire' <<<"$out" || return $rc
        echo "apt is busy; waiting (try $try)"
        sleep 20
    done
    return 1
}

# Adds deb-src entries mirroring the deb ones, so that apt-get source works.
ensure_deb_src() {
    if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 0
    fi
    local out=/etc/apt/sources.list.d/varnok-deb-src
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] || continue
        sed 's/^Types: *deb$/Types: deb-src/' "$file" | as_root tee "$out.sources" >/dev/null
        break
    done
    if [ ! -e "$out.sources" ] && [ -e /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list | as_root tee "$out.list" >/dev/null
    fi
    apt_get update -qq
}

# Builds (or finds up to date) every library in the cache prefix. The
# superbuild's files are copied into the cache first, and configured from
# there, so that every checkout of the same sources finds the same paths in
# the cache's stamps and reuses them (a file copied only when it changed).
build_libraries() {
    echo "Windows library cache: $WINDOWS_CACHE"
    install_packages $LIBRARY_PACKAGES
    ensure_deb_src
    local source=$SUPERBUILD/source file
    mkdir -p "$source"
    for file in "$VARNOK_ROOT"/packaging/windows/superbuild/* "$TOOLCHAIN_FILE"; do
        cmake -E copy_if_different "$file" "$source/"
    done
    local charts=()
    [ -z "${VARNOK_QTCHARTS_SOURCE:-}" ] || charts=(-DVARNOK_QTCHARTS_SOURCE="$VARNOK_QTCHARTS_SOURCE")
    cmake -S "$source" -B "$SUPERBUILD/build" -G Ninja -Wno-dev \
        -DVARNOK_WINDOWS_CACHE="$WINDOWS_CACHE" -DVARNOK_JOBS="$JOBS" \
        -DVARNOK_TOOLCHAIN_FILE="$source/$(basename "$TOOLCHAIN_FILE")" "${charts[@]}" >/dev/null
    local start=$SECONDS
    cmake --build "$SUPERBUILD/build"
    echo "Windows libraries are in $WINDOWS_PREFIX ($((SECONDS - start)) s; logs in $WINDOWS_CACHE/logs)"
}

# Whether the cache holds every library Varnok's build and tests take.
libraries_ready() {
    local file
    for file in $(windows_runtime_files) lib/cmake/Qt6Charts/Qt6ChartsConfig.cmake \
        lib/cmake/GTest/GTestConfig.cmake; do
        [ -f "$WINDOWS_PREFIX/$file" ] || return 1
    done
}

# The stages after the libraries, run every time (each build is incremental):
# the icon, varnok.exe and varnok.com, the portable folder, its zip and the
# installer, into build/windows/.
build_package() {
    # shellcheck source=scripts/windows/package-stages.sh
    source "$VARNOK_ROOT/scripts/windows/package-stages.sh"
    install_packages $PACKAGING_PACKAGES
    local stage
    for stage in step_windows_icon step_windows_varnok step_windows_stage step_windows_zip step_windows_installer; do
        echo "== ${stage#step_windows_}"
        "$stage"
    done
    ls -l "$WINDOWS_OUT"/varnok-*-windows.zip "$WINDOWS_OUT"/varnok-*-setup.exe
}

main() {
    local libraries_only=0
    while [ $# -gt 0 ]; do
        case "$1" in
            --libraries-only) libraries_only=1 ;;
            --print-prefix) windows_prefix; return 0 ;;
            --print-runtime-files) windows_runtime_files; return 0 ;;
            --libraries-ready) libraries_ready; return $? ;;
            -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; return 0 ;;
            *) echo "unknown option: $1" >&2; return 2 ;;
        esac
        shift
    done

    # One run at a time per cache.
    mkdir -p "$WINDOWS_CACHE"
    exec 9>"$WINDOWS_CACHE/lock"
    if ! flock -n 9; then
        echo "Another windows-package.sh is building in $WINDOWS_CACHE; waiting for it"
        flock 9
    fi

    build_libraries
    [ $libraries_only -eq 1 ] && return 0

    build_package
}

# Exits inside the same compound command, so that editing this file while
# it runs cannot make bash read on into the changed text.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    main "$@"
    exit $?
fi
