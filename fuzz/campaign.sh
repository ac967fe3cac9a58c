#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One part of a long fuzz campaign: fuzz/campaign.sh TARGET RUNS [SECONDS]
# runs the target of the fuzz-campaign preset (built) for RUNS executions (or
# SECONDS, when that comes first) on a work corpus that carries over from part
# to part (build/fuzz-campaign/work-TARGET, seeded from fuzz/corpus), records
# the part in fuzz/campaign.tsv (kept in the repository, so the campaign
# carries over from machine to machine), and merges what it found into the
# minimised corpus kept in fuzz/corpus. A part may be stopped early with Ctrl+C.
# The comparison target writes its two reports for every execution; they go
# to memory (/dev/shm) when the machine has it.
# Parts of one target may run side by side on several cores: give each a name
# in CAMPAIGN_WORKER (say 1 and 2) so each keeps its own work corpus and log;
# the tally and the merge into fuzz/corpus take turns under a lock.
set -euo pipefail
cd "$(dirname "$0")/.."
target=$1
runs=$2
seconds=${3:-0}
build=build/fuzz-campaign
fuzzer=$build/fuzz/fuzz_$target
worker=${CAMPAIGN_WORKER:+-$CAMPAIGN_WORKER}
work=$build/work-$target$worker
log=$build/campaign-$target$worker.log
tally=fuzz/campaign.tsv
[ -d /dev/shm ] && export TMPDIR=/dev/shm
mkdir -p "$work"
seeds=("fuzz/corpus/$target")
[ "$target" = extraction ] && seeds+=(examples)
[ "$target" = model ] && seeds+=(fuzz/corpus/comparison)
unit_seconds=1 # a slower unit is a finding; clean_line's plain cleaner takes seconds on its longest lines
[ "$target" = clean_line ] && unit_seconds=60
[ "$target" = model ] && unit_seconds=10 # the model of the rules is quadratic by design
status=0
"$fuzzer" -runs="$runs" -max_total_time="$seconds" -timeout="$unit_seconds" -report_slow_units=1 -max_len=16384 -dict=fuzz/report.dict \
    -rss_limit_mb=2048 -print_final_stats=1 "$work" "${seeds[@]}" > "$log" 2>&1 || status=$?
# A part stopped early (Ctrl+C, or SIGINT to the fuzzer) still counts what it
# ran and keeps what it found; any other failure is a finding.
if [ "$status" -ne 0 ] && [ "$status" -ne 72 ]; then
    tail -n 60 "$log"
    echo "fuzz_$target found a fault"
    exit 1
fi
exec 9> "$build/campaign.lock"
flock 9
done_runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')
[ -f "$tally" ] || printf 'date\ttarget\tbuild\texecutions\n' > "$tally"
printf '%s\t%s\t%s\t%s\n' "$(date -u +%F)" "$target" fuzz-campaign "$done_runs" >> "$tally"
total=$(awk -F'\t' -v t="$target" '$2 == t { n += $4 } END { print n + 0 }' "$tally")
echo "fuzz_$target: $done_runs executions in this part, $total in the campaign"

merged=$(mktemp -d)
"$fuzzer" -merge=1 -max_len=16384 "$merged" "fuzz/corpus/$target" "$work" > "$log.merge" 2>&1
rm -rf "fuzz/corpus/$target"
mv "$merged" "fuzz/corpus/$target"
echo "fuzz/corpus/$target: $(ls "fuzz/corpus/$target" | wc -l) inputs"
