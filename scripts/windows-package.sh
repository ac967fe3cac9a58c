#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Varnok for 64-bit Windows on Debian 12 with MinGW-w64.
#
# First the Windows libraries Varnok needs — ICU (with
# its data trimmed to the locales Varnok uses), Qt base (Core, Gui, Widgets,
# the windows platform plugin and the windowsvista style), Qt Charts and
# GoogleTest — cross-built once into a cache:
#
#   ${XDG_CACHE_HOME:-$HOME/.cache}/varnok-windows/
#       prefix/   include, lib, bin (DLLs), plugins, share: what Varnok uses
#       src/      the libraries' sources
#       build/    their build trees (an interrupted build resumes there)
#       stamps/   one file per step: the hash of the step's inputs
#       logs/     one log per step
#
# A step whose inputs (versions, flags, the toolchain file, the step's own
# text) are unchanged since it last succeeded is skipped.
#
# Then, every run (scripts/windows/package-stages.sh): varnok.exe and
# varnok.com cross-built, the portable folder, and in build/windows/
# varnok-VERSION-windows.zip and varnok-VERSION-setup.exe (NSIS).
#
# Usage: scripts/windows-package.sh [--libraries-only] [--print-prefix]
#                                   [--print-runtime-files]
#   --libraries-only       build the library cache and stop
#   --print-prefix         print the cache prefix and exit (for other scripts)
#   --print-runtime-files  print the DLLs and plugins, relative to the prefix,
#                          that go beside varnok.exe, and exit
#   --libraries-ready      exit 0 when the library cache is complete
#
# Environment:
#   VARNOK_WINDOWS_CACHE    cache directory (default above)
#   VARNOK_QTCHARTS_SOURCE  a local Qt Charts 6.4.2 source tree or git
#                           repository (tag v6.4.2); otherwise it is cloned
#   VARNOK_JOBS             parallel jobs (default 2)
#
# Other scripts can source this file to get windows_prefix and the step
# helpers without running anything.
set -euo pipefail

VARNOK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WINDOWS_CACHE=${VARNOK_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/varnok-windows}
WINDOWS_PREFIX=$WINDOWS_CACHE/prefix
TOOLCHAIN_FILE=$VARNOK_ROOT/packaging/windows/mingw-w64-x86_64.cmake
JOBS=${VARNOK_JOBS:-2}
MINGW=x86_64-w64-mingw32

ICU_VERSION=72
QT_VERSION=6.4.2
QTCHARTS_TAG=v$QT_VERSION
QTCHARTS_URL=https://code.qt.io/qt/qtcharts.git

# The ICU locales kept in the trimmed data (with their collation rules).
ICU_KEEP_LOCALES="root hu en"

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

log_dir() { printf '%s\n' "$WINDOWS_CACHE/logs"; }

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

# Prints the hash of a step's inputs: its function's text, the values of
# the named variables and the files named after "--".
inputs_hash() {
    local fn=$1; shift
    {
        declare -f "$fn"
        while [ $# -gt 0 ] && [ "$1" != -- ]; do
            declare -p "$1" 2>/dev/null || echo "unset $1"
            shift
        done
        [ $# -gt 0 ] && shift
        local f
        # A file counts by its content, not its path, so that every checkout
        # of the same sources reuses one cache.
        for f in "$@"; do
            if [ -f "$f" ]; then
                echo "file $(basename "$f")"
                cat "$f"
            else
                echo "step $f"
                cat "$WINDOWS_CACHE/stamps/$f" 2>/dev/null || echo missing
            fi
        done
    } | sha256sum | cut -d' ' -f1
}

STEP_NUMBER=0
STEP_COUNT=0

# run_step ID TITLE FUNCTION [VARIABLE...] [-- FILE-OR-STEP-ID...]
# Runs FUNCTION (with set -e) into logs/ID.log unless stamps/ID holds the
# same inputs hash. A step ID after "--" makes the step depend on that
# step's stamp, so it runs again when that one was rebuilt differently.
run_step() {
    local id=$1 title=$2 fn=$3; shift 3
    STEP_NUMBER=$((STEP_NUMBER + 1))
    local label="[$STEP_NUMBER/$STEP_COUNT] $title"
    local stamp=$WINDOWS_CACHE/stamps/$id
    local log
    log=$(log_dir)/$id.log
    local hash
    hash=$(inputs_hash "$fn" "$@")
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$hash" ]; then
        echo "$label: up to date"
        return 0
    fi
    mkdir -p "$(log_dir)" "$WINDOWS_CACHE/stamps"
    rm -f "$stamp"
    echo "$label ... log: $log"
    local start=$SECONDS rc=0
    set +e
    (set -euo pipefail; "$fn") >"$log" 2>&1 </dev/null
    rc=$?
    set -e
    local took=$((SECONDS - start))
    local duration
    duration=$(printf '%dm%02ds' $((took / 60)) $((took % 60)))
    echo "$(date -u +%FT%TZ) $id $duration rc=$rc" >>"$(log_dir)/times"
    if [ $rc -ne 0 ]; then
        echo "FAILED: step $label (exit $rc, after $duration)"
        echo "Log: $log (last lines below)"
        tail -n 40 "$log" | sed 's/^/    /'
        exit 1
    fi
    echo "$hash" >"$stamp"
    echo "$label: done in $duration"
}

# ------------------------------------------------------- library steps

step_packages() {
    install_packages $LIBRARY_PACKAGES
    # The host Qt's code generators must be of the version being built.
    local host_qt
    host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
    case "$host_qt" in
        "$QT_VERSION"+* | "$QT_VERSION"-*) ;;
        *) echo "qt6-base-dev-tools is $host_qt, not Qt $QT_VERSION"; return 1 ;;
    esac
    test -x /usr/lib/qt6/libexec/moc
    command -v $MINGW-g++-posix
}

# The posix-thread C and C++ runtime DLLs that every cross-built binary needs.
step_mingw_runtime() {
    mkdir -p "$WINDOWS_PREFIX/bin"
    local dll path
    for dll in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
        path=$($MINGW-g++-posix -print-file-name=$dll)
        if [ ! -f "$path" ]; then
            path=$(find /usr/lib/gcc/$MINGW /usr/$MINGW/lib -name "$dll" -path '*posix*' 2>/dev/null | head -n 1)
            [ -n "$path" ] || path=$(find /usr/lib/gcc/$MINGW /usr/$MINGW/lib -name "$dll" | head -n 1)
        fi
        [ -f "$path" ] || { echo "$dll not found"; return 1; }
        echo "$dll <- $path"
        install -m 644 "$path" "$WINDOWS_PREFIX/bin/$dll"
    done
}

# Unpacks a Debian source package under src/ and prints its directory.
debian_source() {
    local package=$1
    mkdir -p "$WINDOWS_CACHE/src"
    cd "$WINDOWS_CACHE/src"
    ensure_deb_src
    apt_get source "$package"
}

step_icu_source() {
    rm -rf "$WINDOWS_CACHE/src/icu"
    mkdir -p "$WINDOWS_CACHE/src/icu-download"
    cd "$WINDOWS_CACHE/src/icu-download"
    rm -rf ./*
    ensure_deb_src
    apt_get source icu
    local dir
    dir=$(find . -maxdepth 1 -mindepth 1 -type d -name 'icu-*' | head -n 1)
    [ -n "$dir" ] || { echo "apt-get source icu unpacked nothing"; return 1; }
    case "$dir" in
        ./icu-"$ICU_VERSION".*) ;;
        *) echo "Debian's ICU is $dir, not ICU $ICU_VERSION"; return 1 ;;
    esac
    [ -x "$dir/source/configure" ] || { echo "no source/configure in $dir"; return 1; }
    # src/icu is ICU's source/ folder; its install step reads ../LICENSE.
    rm -rf "$WINDOWS_CACHE/src/icu-package"
    mv "$dir" "$WINDOWS_CACHE/src/icu-package"
    ln -s icu-package/source "$WINDOWS_CACHE/src/icu"
    cd "$WINDOWS_CACHE/src"
    rm -rf icu-download
    ls "$WINDOWS_CACHE/src/icu/data/in/"
}

# Runs ICU's configure in BUILD unless it last ran there with the same
# flags, so that an interrupted make resumes instead of starting over.
# Leaves the shell in BUILD.
configure_once() {
    local build=$1 key=$2; shift 2
    mkdir -p "$build"
    cd "$build"
    if [ -f Makefile ] && [ -f .varnok-configure ] && [ "$(cat .varnok-configure)" = "$key" ]; then
        echo "configure: kept (same flags)"
        return 0
    fi
    rm -f .varnok-configure
    "$WINDOWS_CACHE/src/icu/configure" "$@"
    printf '%s' "$key" >.varnok-configure
}

ICU_COMMON_FLAGS="--disable-tests --disable-samples --disable-extras --disable-icuio --disable-layoutex"

# ICU's cross build runs the tools of a native build of the same source.
step_icu_native() {
    local build=$WINDOWS_CACHE/build/icu-native
    local flags="$ICU_COMMON_FLAGS"
    configure_once "$build" "$flags" $flags
    make -j"$JOBS"
}

step_icu_windows() {
    local build=$WINDOWS_CACHE/build/icu-windows
    local flags=(
        $ICU_COMMON_FLAGS
        --host=$MINGW --with-cross-build="$WINDOWS_CACHE/build/icu-native"
        --prefix="$WINDOWS_PREFIX"
        --enable-shared --disable-static --with-data-packaging=library
        --disable-tools
        CC=$MINGW-gcc-posix CXX=$MINGW-g++-posix
        CFLAGS=-O2 CXXFLAGS=-O2
    )
    configure_once "$build" "${flags[*]}" "${flags[@]}"
    make -j"$JOBS"
    make install
    # ICU installs its DLLs into lib/; Windows finds them beside the program.
    local dll
    for dll in "$WINDOWS_PREFIX"/lib/icu*.dll; do
        [ -e "$dll" ] || continue
        mv -f "$dll" "$WINDOWS_PREFIX/bin/"
    done
    # The install put back the full data DLL: the trimming step runs again.
    rm -f "$WINDOWS_CACHE/stamps/icu-data"
    ls -l "$WINDOWS_PREFIX/bin" "$WINDOWS_PREFIX/lib"
}

# Cuts the ICU data down to what Varnok uses (collation and the locale data
# of the kept locales) and links it into icudt72.dll in place of the full
# 31 MB one. The small tables that collation opens by itself (keyTypeData,
# plurals, likely subtags, ...) stay.
step_icu_data() {
    local native=$WINDOWS_CACHE/build/icu-native
    local work=$WINDOWS_CACHE/build/icu-data
    rm -rf "$work"
    mkdir -p "$work"
    cd "$work"
    local dat
    dat=$(find "$WINDOWS_CACHE/src/icu/data/in" -name "icudt${ICU_VERSION}l.dat" | head -n 1)
    [ -n "$dat" ] || { echo "no icudt${ICU_VERSION}l.dat in the ICU source"; return 1; }
    export LD_LIBRARY_PATH=$native/lib
    local icupkg=$native/bin/icupkg genccode=$native/bin/genccode
    # icupkg wants the package's own file name, and a list file ending in .txt.
    mkdir -p full trimmed
    cp "$dat" "full/icudt${ICU_VERSION}l.dat"
    "$icupkg" -l "full/icudt${ICU_VERSION}l.dat" | sort >full.txt
    local keep_re
    keep_re="^($(echo "$ICU_KEEP_LOCALES" | tr ' ' '|')|res_index|pool)\.res$"
    # A locale bundle is named like hu.res, en_GB.res, zh_Hant_TW.res or
    # de__PHONEBOOK.res.
    local locale_re='^[a-z]{2,3}(_[A-Za-z0-9]*)*\.res$'
    {
        grep -E '^(curr|zone|lang|region|unit|rbnf|translit)/' full.txt || true
        # The break rules stay whole (their root bundle names every rule and
        # dictionary): the name filter's string search walks by characters.
        grep -E '\.(cnv|spp)$' full.txt || true
        grep -E '^(zoneinfo64|metaZones|timezoneTypes|windowsZones)\.res$' full.txt || true
        grep -E "$locale_re" full.txt | grep -vE "$keep_re" || true
        # Collation rules of the other locales.
        grep -E '^coll/' full.txt | sed 's|^coll/||' | grep -E "$locale_re" |
            grep -vE "$keep_re" | sed 's|^|coll/|' || true
    } | sort -u >remove.txt
    echo "$(wc -l <full.txt) items, removing $(wc -l <remove.txt)"
    "$icupkg" -r remove.txt "full/icudt${ICU_VERSION}l.dat" "trimmed/icudt${ICU_VERSION}l.dat"
    echo "Kept:"
    "$icupkg" -l "trimmed/icudt${ICU_VERSION}l.dat" | sort
    local name=icudt${ICU_VERSION}
    "$genccode" -a gcc-mingw64 -e "$name" -d . "trimmed/icudt${ICU_VERSION}l.dat"
    local asm
    asm=$(find . -maxdepth 1 -name '*.[Ss]' | head -n 1)
    [ -n "$asm" ] || { echo "genccode wrote no assembly"; ls; return 1; }
    $MINGW-gcc-posix -c -o data.o "$asm"
    # Linked as ICU links its own data DLL: no C runtime, only the data.
    $MINGW-gcc-posix -shared -nostdlib -nodefaultlibs -o "$name.dll" data.o
    $MINGW-strip "$name.dll" || true
    install -m 755 "$name.dll" "$WINDOWS_PREFIX/bin/$name.dll"
    ls -l "$dat" "$WINDOWS_PREFIX/bin/$name.dll"
}

step_qtbase_source() {
    rm -rf "$WINDOWS_CACHE/src/qtbase"
    mkdir -p "$WINDOWS_CACHE/src/qtbase-download"
    cd "$WINDOWS_CACHE/src/qtbase-download"
    rm -rf ./*
    ensure_deb_src
    apt_get source qt6-base
    local dir
    dir=$(find . -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$dir" ] || { echo "apt-get source qt6-base unpacked nothing"; return 1; }
    case "$dir" in
        ./qt6-base-"$QT_VERSION"*) ;;
        *) echo "Debian's qt6-base is $dir, not Qt $QT_VERSION"; return 1 ;;
    esac
    mv "$dir" "$WINDOWS_CACHE/src/qtbase"
    cd "$WINDOWS_CACHE/src"
    rm -rf qtbase-download
}

# Flags for Qt base: only Core, Gui, Widgets and their Windows plugins, with
# the third-party libraries Qt bundles (no Windows builds of them here).
QTBASE_FLAGS=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DINPUT_opengl=no
    -DFEATURE_opengl=OFF
    -DFEATURE_dynamicgl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_icu=OFF
    # Debian's source leaves out src/3rdparty/wintab, which tablet events need.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_freetype=ON
)

step_qtbase() {
    local build=$WINDOWS_CACHE/build/qtbase
    mkdir -p "$build"
    # Configuring again in an existing tree keeps what ninja already built.
    cmake -S "$WINDOWS_CACHE/src/qtbase" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN_FILE" \
        -DVARNOK_WINDOWS_PREFIX="$WINDOWS_PREFIX" \
        -DCMAKE_INSTALL_PREFIX="$WINDOWS_PREFIX" \
        "${QTBASE_FLAGS[@]}"
    cmake --build "$build" --parallel "$JOBS"
    cmake --install "$build"
}

step_qtcharts_source() {
    local dest=$WINDOWS_CACHE/src/qtcharts
    rm -rf "$dest"
    local from=${VARNOK_QTCHARTS_SOURCE:-}
    if [ -n "$from" ] && [ -f "$from/CMakeLists.txt" ]; then
        cp -a "$from" "$dest"
    elif [ -n "$from" ] && git --git-dir="$from" rev-parse -q --verify "$QTCHARTS_TAG^{commit}" >/dev/null 2>&1; then
        mkdir -p "$dest"
        git --git-dir="$from" archive "$QTCHARTS_TAG" | tar -x -C "$dest"
    elif [ -n "$from" ] && git -C "$from" rev-parse -q --verify "$QTCHARTS_TAG^{commit}" >/dev/null 2>&1; then
        mkdir -p "$dest"
        git -C "$from" archive "$QTCHARTS_TAG" | tar -x -C "$dest"
    elif [ -n "$from" ]; then
        echo "VARNOK_QTCHARTS_SOURCE=$from is neither a source tree nor a git repository with $QTCHARTS_TAG"
        return 1
    else
        git clone --branch "$QTCHARTS_TAG" --depth 1 "$QTCHARTS_URL" "$dest"
    fi
    grep -q "QT_REPO_MODULE_VERSION \"$QT_VERSION\"" "$dest/.cmake.conf" || {
        echo "$dest is not Qt Charts $QT_VERSION:"
        cat "$dest/.cmake.conf"
        return 1
    }
}

QTCHARTS_FLAGS=(
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

step_qtcharts() {
    local build=$WINDOWS_CACHE/build/qtcharts
    mkdir -p "$build"
    cmake -S "$WINDOWS_CACHE/src/qtcharts" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN_FILE" \
        -DVARNOK_WINDOWS_PREFIX="$WINDOWS_PREFIX" \
        -DCMAKE_INSTALL_PREFIX="$WINDOWS_PREFIX" \
        -DCMAKE_PREFIX_PATH="$WINDOWS_PREFIX" \
        "${QTCHARTS_FLAGS[@]}"
    cmake --build "$build" --parallel "$JOBS"
    cmake --install "$build"
}

# GoogleTest from the source Debian's googletest package installs, built as
# static libraries so the test programs need no extra DLL.
step_googletest() {
    local build=$WINDOWS_CACHE/build/googletest
    rm -rf "$build"
    cmake -S /usr/src/googletest -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN_FILE" \
        -DVARNOK_WINDOWS_PREFIX="$WINDOWS_PREFIX" \
        -DCMAKE_INSTALL_PREFIX="$WINDOWS_PREFIX" \
        -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -DBUILD_SHARED_LIBS=OFF
    cmake --build "$build" --parallel "$JOBS"
    cmake --install "$build"
}

# Builds (or finds up to date) every library in the cache prefix.
build_libraries() {
    STEP_NUMBER=0
    STEP_COUNT=11
    echo "Windows library cache: $WINDOWS_CACHE"
    mkdir -p "$WINDOWS_CACHE" "$WINDOWS_PREFIX"
    run_step packages "Debian packages" step_packages LIBRARY_PACKAGES QT_VERSION
    run_step mingw-runtime "MinGW runtime DLLs" step_mingw_runtime -- packages
    run_step icu-source "ICU source" step_icu_source ICU_VERSION
    run_step icu-native "ICU (native tools)" step_icu_native ICU_COMMON_FLAGS -- icu-source
    run_step icu-windows "ICU (Windows)" step_icu_windows ICU_COMMON_FLAGS WINDOWS_PREFIX -- icu-native
    run_step icu-data "ICU data (trimmed)" step_icu_data ICU_KEEP_LOCALES -- icu-windows
    run_step qtbase-source "Qt base source" step_qtbase_source QT_VERSION
    run_step qtbase "Qt base (Windows)" step_qtbase QTBASE_FLAGS WINDOWS_PREFIX -- "$TOOLCHAIN_FILE" qtbase-source
    run_step qtcharts-source "Qt Charts source" step_qtcharts_source QTCHARTS_TAG
    run_step qtcharts "Qt Charts (Windows)" step_qtcharts QTCHARTS_FLAGS WINDOWS_PREFIX -- "$TOOLCHAIN_FILE" qtbase qtcharts-source
    run_step googletest "GoogleTest (Windows)" step_googletest WINDOWS_PREFIX -- "$TOOLCHAIN_FILE"
    echo "Windows libraries are in: $WINDOWS_PREFIX"
}

LIBRARY_STEPS="packages mingw-runtime icu-source icu-native icu-windows icu-data qtbase-source qtbase
    qtcharts-source qtcharts googletest"

# Whether every library step has finished on this machine (the cache exists).
libraries_ready() {
    local id
    for id in $LIBRARY_STEPS; do
        [ -f "$WINDOWS_CACHE/stamps/$id" ] || return 1
    done
}

# The stages after the libraries, run every time (each build is incremental):
# the icon, varnok.exe and varnok.com, the portable folder, its zip and the
# installer, into build/windows/.
build_package() {
    # shellcheck source=scripts/windows/package-stages.sh
    source "$VARNOK_ROOT/scripts/windows/package-stages.sh"
    install_packages $PACKAGING_PACKAGES
    STEP_NUMBER=0
    STEP_COUNT=5
    run_stage "Icon (drawn on this machine)" step_windows_icon
    run_stage "varnok.exe and varnok.com" step_windows_varnok
    run_stage "Portable folder" step_windows_stage
    run_stage "Zip" step_windows_zip
    run_stage "Installer" step_windows_installer
    ls -l "$WINDOWS_OUT"/varnok-*-windows.zip "$WINDOWS_OUT"/varnok-*-setup.exe
}

# run_stage TITLE FUNCTION: as run_step, but always runs, logging into
# build/windows/logs/.
run_stage() {
    local title=$1 fn=$2
    STEP_NUMBER=$((STEP_NUMBER + 1))
    local label="[$STEP_NUMBER/$STEP_COUNT] $title"
    local log=$WINDOWS_OUT/logs/$fn.log
    mkdir -p "$WINDOWS_OUT/logs"
    echo "$label ... log: $log"
    local start=$SECONDS rc=0
    set +e
    (set -euo pipefail; "$fn") >"$log" 2>&1 </dev/null
    rc=$?
    set -e
    if [ $rc -ne 0 ]; then
        echo "FAILED: step $label (exit $rc)"
        echo "Log: $log (last lines below)"
        tail -n 40 "$log" | sed 's/^/    /'
        exit 1
    fi
    echo "$label: done in $((SECONDS - start)) s"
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
