#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The line coverage of the library that the kept corpus reaches: builds the
# fuzz targets with clang's source coverage (build/fuzz-coverage), replays
# fuzz/corpus through each, and prints llvm-cov's report of the library's
# sources.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz-coverage
llvm=/usr/lib/llvm-14/bin
flags="-fprofile-instr-generate -fcoverage-mapping -fsanitize=fuzzer-no-link"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" \
    -DVARNOK_BUILD_APP=OFF -DVARNOK_BUILD_TESTS=OFF -DVARNOK_BUILD_FUZZ=ON > /dev/null
cmake --build "$build" -j2 > /dev/null
rm -f "$build"/*.profraw
objects=()
for target in clean_line extraction comparison; do
    LLVM_PROFILE_FILE="$build/$target.profraw" "$build/fuzz/fuzz_$target" -runs=0 "fuzz/corpus/$target" \
        > /dev/null 2>&1
    objects+=(-object "$build/fuzz/fuzz_$target")
done
"$llvm/llvm-profdata" merge -o "$build/corpus.profdata" "$build"/*.profraw
"$llvm/llvm-cov" report "${objects[@]:1}" -instr-profile="$build/corpus.profdata" \
    "$PWD/report" "$PWD/inventory" "$PWD/compare"
