#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the benchmarks: the first click in a fresh window on
# generated reports of every shape at 1 and 10 MB (bench/window.sh, on Xvfb),
# the comparison of generated reports of every shape and size beside the
# loading floor, the whole party of 20 characters on two cores, then the
# program start (median of 11 starts, offscreen, 100 reports in the folder).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench
cmake --build --preset bench

LISTINGS="ordinary@1000 ordinary@10000 one_line@1000 one_line@10000 many_names@1000 many_names@10000
          many_repeats@1000 many_repeats@10000" bench/window.sh

build/bench/bench/varnok_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true "$@"

taskset -c 0,1 build/bench/bench/varnok_party_bench

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for code in $(seq -w 1 50); do
    for turn in 1 2; do printf 'x\r\n' > "$folder/C0${code}_$turn.htm"; done
done
for run in $(seq 1 11); do
    QT_QPA_PLATFORM=offscreen build/bench/bench/varnok_startup_bench "$folder"
done | sort -n | sed -n '6p' | sed 's/^/startup_median_ms /'

bench/hostile.sh
