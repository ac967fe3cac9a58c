#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test: each fuzz target for a bounded time on its corpus, the
# test suite under AddressSanitizer and UndefinedBehaviorSanitizer, the
# threaded tests under ThreadSanitizer, and the test suite of the default
# build (which scripts/setup.sh has built).
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds=${FUZZ_SECONDS:-60}

# Every file says who holds its copyright and under which licence.
reuse lint --quiet || { reuse lint | tail -n 40; echo "reuse lint: a file lacks its copyright or licence"; exit 1; }

cmake --preset fuzz > /dev/null
cmake --build --preset fuzz
for target in clean_line extraction comparison sort_key model; do
    work=build/fuzz/corpus-$target
    mkdir -p "$work"
    log=build/fuzz/fuzz_$target.log
    echo "Fuzzing $target for $fuzz_seconds s"
    seeds=("fuzz/corpus/$target")
    [ "$target" = extraction ] && seeds+=(examples) # the example reports seed it too
    [ "$target" = model ] && seeds+=(fuzz/corpus/comparison) # inputs of the same form
    # A unit slower than its limit fails the run: a quadratic input is a
    # finding. The limit lies far above what any unit takes, so that a busy
    # machine never reaches it; units slower than a second are logged, and
    # saved beside the log as a crash would be.
    # clean_line's plain cleaner is quadratic in a line's cuts by design and
    # takes seconds on its longest lines; so does the model of the rules, which
    # looks names up line by line.
    unit_seconds=10
    [ "$target" = clean_line ] && unit_seconds=60
    if ! build/fuzz/fuzz/fuzz_$target -max_total_time="$fuzz_seconds" -timeout="$unit_seconds" -report_slow_units=1 \
        -max_len=16384 -dict=fuzz/report.dict -rss_limit_mb=2048 -artifact_prefix=build/fuzz/ \
        -print_final_stats=1 "$work" "${seeds[@]}" > "$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz_$target found a fault; the input is in the file named above"
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
done

cmake --preset asan > /dev/null
cmake --build --preset asan
ctest --preset asan

cmake --preset tsan > /dev/null
cmake --build --preset tsan
ctest --preset tsan

ctest --preset default
