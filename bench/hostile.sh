#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the hostile report pairs (bench/hostile_reports.hpp), each in a
# process of its own with its peak memory, stopped after LIMIT seconds
# (default 120). Expects the bench preset to be built.
set -uo pipefail
cd "$(dirname "$0")/.."
limit=${LIMIT:-120}
bench=build/bench/bench/varnok_hostile_bench
cases=(
    "names 1048600" "names 2097752"
    "nested_remarks 120000" "nested_remarks 1000000"
    "many_remarks 1000000" "many_remarks 10000000"
    "far_change 1000000" "far_change 10000000"
    "many_names 1000000" "many_names 10000000"
)
for case in "${cases[@]}"; do
    set -- $case
    peak=$(mktemp)
    if line=$(timeout "$limit" /usr/bin/time -f %M -o "$peak" "$bench" "$1" "$2"); then
        echo "$line, peak $(( $(tail -n 1 "$peak") / 1024 )) MB"
    else
        echo "$1 $2 did not end within $limit s"
    fi
    rm -f "$peak"
done
