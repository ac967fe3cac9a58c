#!/usr/bin/env bash
# Times the window as a user meets it, on a real X server (Xvfb): for each
# listing, a fresh Varnok per sample opens a folder whose comparison gives
# that listing, "Mehet" is clicked with the mouse, and the time from the click
# to the whole result file on disk is printed. A sample still waiting at the
# cap is stopped and reported as "> cap". Beside it, the comparison alone
# (the library without a window, also a fresh process per sample): what the
# window adds is the difference.
#
#   bench/window.sh [PROGRAM]    PROGRAM defaults to build/bench/app/varnok
#   SAMPLES (default 3), CAP_SECONDS (default 60) and LISTINGS (default all:
#   one_item one_line_10MB lines_200000) change the run.
set -euo pipefail
cd "$(dirname "$0")/.."
samples=${SAMPLES:-3}
cap=${CAP_SECONDS:-60}
listings=${LISTINGS:-one_item one_line_10MB lines_200000}

floor=$PWD/build/bench/bench/varnok_comparison_floor
if [ -z "${VARNOK_ON_XVFB:-}" ]; then
    cmake --preset bench > /dev/null
    cmake --build --preset bench --target varnok varnok_comparison_floor
    program=${1:-build/bench/app/varnok}
    VARNOK_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$(realpath "$program")"
fi
program=$1
export QT_QPA_PLATFORM=xcb

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
carried=$(printf 'NÁLAD LÉVŐ TÁRGYAK' | iconv -f UTF-8 -t CP1250)

# Writes the reports of turns 5 and 6 of ABCD; the previous one carries nothing.
write_reports() {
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

# One sample: a fresh program, a click on "Mehet", seconds until the file is whole.
sample() {
    local result=$folder/ABCD_5-6.txt
    rm -f "$result"
    (cd "$folder" && exec "$program" > /dev/null 2>&1) &
    local pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Varnok$' | head -n 1)
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y: the client area's corner
    local start now
    start=$(date +%s%N)
    xdotool mousemove $((X + 8 + 76)) $((Y + 88 + 12)) click 1 # the middle of "Mehet"
    while :; do
        now=$(date +%s%N)
        if [ "$(stat -c %s "$result" 2> /dev/null || echo 0)" -ge "$expected_bytes" ]; then
            awk -v ns=$((now - start)) 'BEGIN { printf "%.3f\n", ns / 1e9 }'
            break
        fi
        if [ $((now - start)) -ge $((cap * 1000000000)) ]; then
            echo "> $cap"
            break
        fi
        sleep 0.01
    done
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
}

echo "click on Mehet to the result file on disk, seconds, a fresh program per sample ($program)"
for listing in $listings; do
    write_reports "$listing"
    for i in $(seq 1 "$samples"); do
        echo "$listing window sample $i: $(sample)"
    done
    for i in $(seq 1 "$samples"); do
        rm -f "$folder/ABCD_5-6.txt"
        echo "$listing comparison alone sample $i: $("$floor" "$folder" ABCD 6)"
    done
done
