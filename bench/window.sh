#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the window as a user meets it, on a real X server (Xvfb): for each
# listing, a fresh Varnok per sample opens a folder whose comparison gives
# that listing, "Mehet" is clicked with the mouse, and the time from the click
# to the whole result file on disk is printed with the program's peak memory.
# A sample still waiting at the cap is stopped and reported as "> cap".
# Beside it, also a fresh process per sample: the same comparison through the
# command line (`varnok compare`, no window, its peak memory too), the
# comparison alone (the library without a window) and the floor of loading the
# two reports. What the window adds is the difference. Each listing ends with
# the medians and the load average.
#
#   bench/window.sh [PROGRAM...]    PROGRAM defaults to build/bench/app/varnok
#   SAMPLES (default 3), CAP_SECONDS (default 60) and LISTINGS (default all:
#   one_item one_line_10MB lines_200000) change the run. A listing SHAPE@KB
#   (for example ordinary@10000, many_names@1000) compares two generated
#   reports of that shape and size (bench/report_generator.hpp).
#
# Several programs take their samples in turn, program by program, so that
# the machine's load falls on them alike; each is named by its path in the
# lines. A program ending in .exe is a Windows build: it runs under Wine, in
# a fresh prefix made for the run, its command line as the varnok.com beside
# it, and its result files must equal the first program's byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
samples=${SAMPLES:-3}
cap=${CAP_SECONDS:-60}
listings=${LISTINGS:-one_item one_line_10MB lines_200000}

floor=$PWD/build/bench/bench/varnok_comparison_floor
pair_writer=$PWD/build/bench/bench/varnok_write_report_pair
if [ -z "${VARNOK_ON_XVFB:-}" ]; then
    cmake --preset bench > /dev/null
    cmake --build --preset bench --target varnok varnok_comparison_floor varnok_write_report_pair
    [ $# -gt 0 ] || set -- build/bench/app/varnok
    programs=()
    for program in "$@"; do programs+=("$(realpath "$program")"); done
    VARNOK_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "${programs[@]}"
fi
programs=("$@")
export QT_QPA_PLATFORM=xcb

folder=$(mktemp -d)
wine_prefix=
cleanup() {
    [ -z "$wine_prefix" ] || { WINEPREFIX=$wine_prefix wineserver -k 2> /dev/null || true; rm -rf "$wine_prefix"; }
    rm -rf "$folder"
}
trap cleanup EXIT
carried=$(printf 'NÁLAD LÉVŐ TÁRGYAK' | iconv -f UTF-8 -t CP1250)

# A Windows build runs under Wine, in one prefix for the run, started once
# before the samples: the first start of a prefix sets it up (seconds), as
# no Windows user's click ever waits for.
for program in "${programs[@]}"; do
    if [[ $program == *.exe ]] && [ -z "$wine_prefix" ]; then
        wine_prefix=$(mktemp -d)
        export WINEPREFIX=$wine_prefix WINEDEBUG=-all
        # shellcheck source=scripts/windows/wine-prefix.sh
        source scripts/windows/wine-prefix.sh
        new_wine_prefix "$wine_prefix/wineboot.log"
        wine "${program%.exe}.com" --version > /dev/null
    fi
done

# How to start a program: a Windows build through Wine.
launcher() { [[ $1 == *.exe ]] && echo wine || echo env; }
# The program of the command line: a Windows build's console twin.
command_line_program() { [[ $1 == *.exe ]] && echo "${1%.exe}.com" || echo "$1"; }

# Writes the reports of turns 5 and 6 of ABCD: a generated pair for SHAPE@KB,
# else a previous one that carries nothing and a current one giving the listing.
write_reports() {
    if [[ $1 == *@* ]]; then
        "$pair_writer" "${1%@*}" "${1#*@}" "$folder" ABCD 6
        expected_bytes= # known once the command line has written the result
        return
    fi
    printf '%s\r\n' "$carried" > "$folder/ABCD_5.htm"
    case $1 in
    one_item) # the click's own cost: a listing of one short line
        printf '%s\r\n1 kard\r\n' "$carried" > "$folder/ABCD_6.htm"
        expected_bytes=$((6 + 1 + 4 + 2)) ;;
    one_line_10MB) # one item line of 10 MB without a line end
        { printf '%s\r\n1 ' "$carried"; head -c 10000000 /dev/zero | tr '\0' k; } > "$folder/ABCD_6.htm"
        expected_bytes=$((6 + 1 + 10000000 + 2)) ;;
    lines_200000) # 200,000 items, each a listing line
        { printf '%s\r\n' "$carried"; seq -f '1 t%06g' 0 199999 | sed 's/$/\r/'; } > "$folder/ABCD_6.htm"
        expected_bytes=$((200000 * 16)) ;;
    esac
}

# One sample: a fresh program, a click on "Mehet", seconds until the file is
# whole, and the program's peak resident memory in MB.
sample() {
    local program=$1 result=$folder/ABCD_5-6.txt
    rm -f "$result"
    (cd "$folder" && exec "$(launcher "$program")" "$program" > /dev/null 2>&1) &
    local pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Varnok( |$)' | head -n 1)
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y: the client area's corner
    # The wait polls with shell builtins only: a process started every few
    # milliseconds would take the CPU from the program being timed.
    local pause start now
    exec {pause}<> <(:) # a pipe nobody writes to: reading it times out
    start=${EPOCHREALTIME/./}
    # xdotool lingers about 0.1 s after the click before it exits: it runs
    # beside the wait, so that a faster listing is not timed as 0.1 s.
    xdotool mousemove $((X + 8 + 76)) $((Y + 88 + 12)) click 1 & # the middle of "Mehet"
    local clicker=$!
    while :; do
        now=${EPOCHREALTIME/./}
        if [ -e "$result" ] && [ "$(stat -c %s "$result")" -ge "$expected_bytes" ]; then
            awk -v us=$((now - start)) -v kb="$(peak_kb "$pid")" 'BEGIN { printf "%.3f s, peak %.0f MB\n", us / 1e6, kb / 1024 }'
            break
        fi
        if [ $((now - start)) -ge $((cap * 1000000)) ]; then
            echo "> $cap s"
            break
        fi
        read -r -t 0.01 -u "$pause" || true
    done
    exec {pause}<&-
    wait "$clicker" || true
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    # A window still shown would be found by the next sample's search.
    for _ in $(seq 1 100); do
        xdotool search --onlyvisible --name '^Varnok( |$)' > /dev/null 2>&1 || break
        sleep 0.1
    done
}

# The peak resident memory of a running process, in kB.
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2> /dev/null || echo 0; }

# One sample of the command line: seconds from start to exit and peak memory.
command_line_sample() {
    local program=$1 peak start now
    peak=$(mktemp)
    rm -f "$folder/ABCD_5-6.txt"
    start=$(date +%s%N)
    (cd "$folder" && /usr/bin/time -f %M -o "$peak" "$(launcher "$program")" "$(command_line_program "$program")" \
        compare ABCD 6 > /dev/null)
    now=$(date +%s%N)
    awk -v ns=$((now - start)) -v kb="$(tail -n 1 "$peak")" 'BEGIN { printf "%.3f s, peak %.0f MB\n", ns / 1e9, kb / 1024 }'
    rm -f "$peak"
}

# The median of the first field of the lines on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The name of a program in the lines: its path below the project, if it is.
name_of() { echo "${1#"$PWD"/}"; }

echo "click on Mehet to the result file on disk, seconds, a fresh program per sample"
for listing in $listings; do
    write_reports "$listing"
    lines=$(mktemp)
    first_result=$(mktemp)
    for i in $(seq 1 "$samples"); do
        for program in "${programs[@]}"; do
            echo "$listing $(name_of "$program") command line sample $i: $(command_line_sample "$program")"
            if [ "$program" = "${programs[0]}" ]; then
                cp "$folder/ABCD_5-6.txt" "$first_result"
            elif ! cmp -s "$first_result" "$folder/ABCD_5-6.txt"; then
                echo "$listing: $(name_of "$program") wrote a result that differs from $(name_of "${programs[0]}")'s" >&2
                exit 1
            fi
        done
    done | tee -a "$lines"
    if [ -z "$expected_bytes" ]; then
        expected_bytes=$(stat -c %s "$first_result")
    fi
    for i in $(seq 1 "$samples"); do
        for program in "${programs[@]}"; do
            echo "$listing $(name_of "$program") window sample $i: $(sample "$program")"
        done
    done | tee -a "$lines"
    for i in $(seq 1 "$samples"); do
        rm -f "$folder/ABCD_5-6.txt"
        echo "$listing comparison alone sample $i: $("$floor" "$folder" ABCD 6)"
        echo "$listing loading floor sample $i: $("$floor" --load "$folder" ABCD 6)"
    done | tee -a "$lines"
    kind_median() { grep -aF " $1 sample " "$lines" | sed 's/.*: //' | median; }
    kind_peak() { grep -aF " $1 sample " "$lines" | grep -a peak | sed 's/.*peak //' | median; }
    for program in "${programs[@]}"; do
        name=$(name_of "$program")
        echo "$listing medians, $name: window $(kind_median "$name window") s (peak $(kind_peak "$name window") MB)," \
            "command line $(kind_median "$name command line") s (peak $(kind_peak "$name command line") MB)"
    done
    echo "$listing medians: comparison alone $(kind_median 'comparison alone') s," \
        "loading floor $(kind_median 'loading floor') s, load $(cut -d' ' -f1-3 /proc/loadavg)"
    rm -f "$lines" "$first_result"
done
