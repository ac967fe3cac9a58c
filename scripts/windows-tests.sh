#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-builds the library's tests for 64-bit Windows with MinGW-w64 and runs
# them under Wine: the core tests, the threaded ones, the hostile reports and
# the command line's (not the window's: the Windows Qt has no test library).
# Each test program runs whole, once; a test that cannot run on Windows skips
# itself with its reason. Ends with status 0 when no test failed.
#
#   scripts/windows-tests.sh [--build-only] [GTEST-FILTER]
#
# Takes ICU from the Windows library cache of scripts/windows-package.sh
# (run it with --libraries-only first), GoogleTest from that cache too when it
# is there, else builds it once from /usr/src/googletest into
# ${XDG_CACHE_HOME:-~/.cache}/varnok-windows-tests/. Builds into
# build/windows-tests/, where the Wine prefix lives as well.
#
# Environment:
#   VARNOK_WINDOWS_CACHE      the library cache (as windows-package.sh)
#   VARNOK_WINDOWS_TOOLCHAIN  the CMake toolchain file (default: the project's)
#   VARNOK_JOBS               parallel jobs (default 2)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$ROOT/build/windows-tests
CACHE_HOME=${XDG_CACHE_HOME:-$HOME/.cache}
WINDOWS_PREFIX=${VARNOK_WINDOWS_CACHE:-$CACHE_HOME/varnok-windows}/prefix
TOOLCHAIN=${VARNOK_WINDOWS_TOOLCHAIN:-$ROOT/packaging/windows/mingw-w64-x86_64.cmake}
TEST_CACHE=$CACHE_HOME/varnok-windows-tests
JOBS=${VARNOK_JOBS:-2}
MINGW_RUNTIME=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll
               /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll
               /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
TEST_PROGRAMS=(varnok_core_tests varnok_thread_tests varnok_hostile_tests varnok_command_line_tests)

build_only=false
if [ "${1:-}" = --build-only ]; then
    build_only=true
    shift
fi
filter=${1:-*}

fail() {
    echo "windows-tests: $*" >&2
    exit 1
}

[ -f "$TOOLCHAIN" ] || fail "no toolchain file at $TOOLCHAIN"
[ -f "$WINDOWS_PREFIX/bin/icuuc72.dll" ] ||
    fail "no Windows ICU in $WINDOWS_PREFIX: run scripts/windows-package.sh --libraries-only first"
command -v x86_64-w64-mingw32-g++-posix >/dev/null || fail "no MinGW-w64 compiler: apt-get install g++-mingw-w64-x86-64-posix"
$build_only || command -v wine >/dev/null || fail "no Wine: apt-get install wine wine64"

# GoogleTest for Windows: the library cache's, else one built here once.
gtest_prefix() {
    if [ -f "$WINDOWS_PREFIX/lib/cmake/GTest/GTestConfig.cmake" ]; then
        echo "$WINDOWS_PREFIX"
        return
    fi
    local prefix=$TEST_CACHE/googletest
    local stamp=$prefix/.built-from
    local source
    source=$(dpkg-query -W -f='googletest ${Version}' googletest 2>/dev/null || echo unknown)
    source="$source $(sha256sum "$TOOLCHAIN" | cut -d' ' -f1)"
    if [ "$(cat "$stamp" 2>/dev/null)" != "$source" ]; then
        echo "GoogleTest for Windows: building into $prefix" >&2
        rm -rf "$prefix" "$TEST_CACHE/build-googletest"
        cmake -S /usr/src/googletest -B "$TEST_CACHE/build-googletest" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -DBUILD_SHARED_LIBS=OFF >&2
        cmake --build "$TEST_CACHE/build-googletest" --parallel "$JOBS" >&2
        cmake --install "$TEST_CACHE/build-googletest" >&2
        echo "$source" >"$stamp"
    fi
    echo "$prefix"
}

GTEST_PREFIX=$(gtest_prefix)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# (The preset windows-tests: no window, the tests listed when ctest runs.)
cd "$ROOT"
cmake --preset windows-tests -B "$BUILD" \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DVARNOK_WINDOWS_PREFIX="$WINDOWS_PREFIX" \
    -DCMAKE_PREFIX_PATH="$GTEST_PREFIX" \
    "${launcher[@]}"
cmake --build "$BUILD" --parallel "$JOBS" --target "${TEST_PROGRAMS[@]}"

# What a test program needs beside it: ICU and the MinGW runtime.
for dll in "$WINDOWS_PREFIX"/bin/icu{uc,in,dt}72.dll "${MINGW_RUNTIME[@]}"; do
    cp -u "$dll" "$BUILD/tests/"
done
$build_only && exit 0

export WINEPREFIX=$BUILD/wine-prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" # no offer to install Mono or Gecko
if [ ! -d "$WINEPREFIX" ]; then
    echo "Making the Wine prefix $WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || wine wineboot --init >/dev/null 2>&1
fi

# Runs each program whole and adds up GoogleTest's summary lines.
total_run=0 total_passed=0 total_skipped=0 total_failed=0
cd "$BUILD/tests" # inside Wine's Z: drive, so absolute Unix paths resolve
for program in "${TEST_PROGRAMS[@]}"; do
    log=$BUILD/$program.log
    echo "== $program.exe under Wine (log: $log)"
    status=0
    wine "./$program.exe" --gtest_filter="$filter" --gtest_brief=1 >"$log" 2>&1 || status=$?
    summary=$(tr -d '\r' <"$log")
    grep -E '^\[  (FAILED|SKIPPED) *\]|^\[==========\] .* ran\.' <<<"$summary" | sed 's/^/   /' || true
    run=$(sed -n 's/^\[==========\] \([0-9]*\) tests\? from .* ran\..*/\1/p' <<<"$summary" | tail -1)
    passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\..*/\1/p' <<<"$summary" | tail -1)
    skipped=$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\?[.,].*/\1/p' <<<"$summary" | tail -1)
    if [ -z "$run" ]; then
        echo "   $program.exe ended without a summary (exit $status)"
        total_failed=$((total_failed + 1))
        continue
    fi
    failed=$((run - ${passed:-0} - ${skipped:-0}))
    total_run=$((total_run + run))
    total_passed=$((total_passed + ${passed:-0}))
    total_skipped=$((total_skipped + ${skipped:-0}))
    total_failed=$((total_failed + failed))
    [ "$status" -eq 0 ] || [ "$failed" -gt 0 ] || total_failed=$((total_failed + 1))
done
echo "Under Wine: $total_run tests run, $total_passed passed, $total_skipped skipped, $total_failed failed"
[ "$total_failed" -eq 0 ]
