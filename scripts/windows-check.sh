#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks the Windows build under Wine, after scripts/windows-package.sh: in a
# fresh Wine prefix on an X server of its own it installs the installer
# silently, runs the installed program's commands on a table of cases beside
# the Linux build on copies of the same folders (printed text, exit status
# and every file written, byte for byte), runs the library's tests built for
# Windows (ctest --preset windows-tests), starts the window, runs "Mehet"
# with Enter in the turn box and opens the history with Ctrl+H, and
# uninstalls silently. Screenshots and logs stay in build/windows/check/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

OUT=$ROOT/build/windows
CHECK=$OUT/check
LINUX_VARNOK=$ROOT/build/default/app/varnok
setup=$(ls "$OUT"/varnok-*-setup.exe 2> /dev/null | head -n 1)
[ -n "$setup" ] || { echo "windows-check: no installer in $OUT: run scripts/windows-package.sh first"; exit 1; }
[ -x "$LINUX_VARNOK" ] || { echo "windows-check: no Linux build at $LINUX_VARNOK: run scripts/setup.sh first"; exit 1; }

rm -rf "$CHECK"
mkdir -p "$CHECK/cases"
export WINEPREFIX=$CHECK/prefix WINEDEBUG=-all
source "$ROOT/scripts/windows/wine-prefix.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }

echo "== A fresh Wine prefix"
new_wine_prefix "$CHECK/wineboot.log"

echo "== Silent install into C:\\Varnok"
wine "$setup" /S '/D=C:\Varnok' > "$CHECK/install.log" 2>&1
wineserver -w
PROGRAM=$WINEPREFIX/drive_c/Varnok
for file in varnok.exe varnok.com uninstall.exe qt.conf platforms/qwindows.dll translations/qtbase_hu.qm; do
    [ -f "$PROGRAM/$file" ] && pass "installed $file" || fail "not installed: $file"
done
shortcut=$(find "$WINEPREFIX/drive_c/users" -name 'Varnok.lnk' | head -n 1)
[ -n "$shortcut" ] && pass "Start menu shortcut" || fail "no Start menu shortcut"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Varnok' > "$CHECK/uninstall-key.txt" 2>&1 &&
    pass "uninstaller registered" || fail "no uninstaller in the registry"

# --- The command line, beside the Linux build --------------------------------
# Each case: a name, a fixture function that fills a folder, and the
# arguments. Both programs run in their own copy of the folder, as its
# working directory.
fixture_examples() { cp "$ROOT"/examples/*.htm "$1/"; }
fixture_accents() {
    mkdir -p "$1/Fordulók"
    cp "$ROOT/examples/TARK_12.htm" "$1/Fordulók/ÁRPÉ_12.htm"
    cp "$ROOT/examples/TARK_13.htm" "$1/Fordulók/ÁRPÉ_13.htm"
}
fixture_not_a_report() {
    cp "$ROOT/examples/TARK_12.htm" "$1/"
    printf 'Kedves Játékos!\r\nEz egy levél.\r\n' > "$1/TARK_13.htm"
}
fixture_empty() { cp "$ROOT/examples/TARK_13.htm" "$1/"; : > "$1/TARK_12.htm"; }
fixture_overflow() {
    cp "$ROOT/examples/TARK_12.htm" "$1/"
    printf '<HTML><BODY>\r\n<P><B>Pénz:</B>2147483647 arany</P>\r\n<P><B>Pénz:</B>1 arany</P>\r\n</BODY></HTML>\r\n' |
        iconv -f UTF-8 -t CP1250 > "$1/TARK_13.htm"
}
fixture_missing() { cp "$ROOT/examples/TARK_13.htm" "$1/"; }

cases=(
    "examples-TARK|fixture_examples|compare TARK 13"
    "examples-ZSUZ|fixture_examples|compare ZSUZ 5"
    "examples-history|fixture_examples|history TARK"
    "examples-history-spreadsheet|fixture_examples|history --spreadsheet TARK"
    "examples-history-range|fixture_examples|history --from 11 --to 13 TARK"
    "accents|fixture_accents|compare --folder Fordulók ÁRPÉ 13"
    "accents-history|fixture_accents|history --folder Fordulók ÁRPÉ"
    "not-a-report|fixture_not_a_report|compare TARK 13"
    "empty-report|fixture_empty|compare TARK 13"
    "overflow|fixture_overflow|compare TARK 13"
    "refusal|fixture_missing|compare TARK 13"
    "no-such-code|fixture_examples|compare NINCS 2"
    "wrong-command-line|fixture_examples|compare TARK"
    "version|fixture_examples|--version"
)

run_case() {
    local name=$1 fixture=$2 arguments=$3 side
    read -r -a words <<< "$arguments"
    for side in linux windows; do
        mkdir -p "$CHECK/cases/$name/$side/folder"
        "$fixture" "$CHECK/cases/$name/$side/folder"
    done
    (cd "$CHECK/cases/$name/linux/folder" && status=0 &&
        { "$LINUX_VARNOK" "${words[@]}" > ../stdout 2> ../stderr || status=$?; } && echo $status > ../status)
    (cd "$CHECK/cases/$name/windows/folder" && status=0 &&
        { wine "$PROGRAM/varnok.com" "${words[@]}" > ../stdout 2> ../stderr || status=$?; } && echo $status > ../status)
    local what differs=()
    for what in stdout stderr status; do
        cmp -s "$CHECK/cases/$name/linux/$what" "$CHECK/cases/$name/windows/$what" || differs+=("$what")
    done
    diff -r "$CHECK/cases/$name/linux/folder" "$CHECK/cases/$name/windows/folder" > "$CHECK/cases/$name/folders.diff" ||
        differs+=("files")
    if [ ${#differs[@]} -eq 0 ]; then
        pass "varnok $arguments (status $(cat "$CHECK/cases/$name/linux/status"))"
    else
        fail "varnok $arguments: ${differs[*]} differ (see $CHECK/cases/$name)"
    fi
}

echo "== The command line beside the Linux build"
for entry in "${cases[@]}"; do
    IFS='|' read -r name fixture arguments <<< "$entry"
    run_case "$name" "$fixture" "$arguments"
done

# --- The library's tests, built for Windows ----------------------------------
echo "== The library's tests under Wine (ctest --preset windows-tests)"
if { cmake --preset windows-tests && cmake --build --preset windows-tests &&
    ctest --preset windows-tests; } > "$CHECK/library-tests.log" 2>&1; then
    pass "library tests: $(grep -E 'tests passed' "$CHECK/library-tests.log" | tail -n 1)"
else
    tail -n 30 "$CHECK/library-tests.log"
    fail "library tests under Wine (log: $CHECK/library-tests.log)"
fi
# A test that cannot run on Windows skips itself and says why: each such
# test with its reason, from ctest's log of the run.
skipped_tests() {
    [ -f "$1" ] || return 0
    tr -d '\r' < "$1" | awk '
        /^\[ RUN      \]/ { test = $4; reason = ""; skipping = 0; next }
        skipping && /^\[  SKIPPED \]/ { print test ": " reason; skipping = 0; next }
        skipping { reason = reason (reason == "" ? "" : " ") $0; next }
        /: Skipped$/ { skipping = 1 }'
}
skipped_tests "$ROOT/build/windows-tests/Testing/Temporary/LastTest.log" | sed 's/^/      skipped: /'

# --- The window ----------------------------------------------------------------
echo "== The window"
window_folder=$CHECK/window
mkdir -p "$window_folder"
fixture_examples "$window_folder"
# The first shown window whose title matches pattern, but for the window
# given third, once it shows within the seconds given; nothing otherwise.
wait_for_window() {
    local pattern=$1 seconds=$2 except=${3:-} found
    for _ in $(seq 1 "$seconds"); do
        found=$(xdotool search --onlyvisible --name "$pattern" 2> /dev/null | grep -vx "${except:-0}" | head -n 1 || true)
        [ -n "$found" ] && { echo "$found"; return; }
        sleep 1
    done
}

wine "$PROGRAM/varnok.exe" "$window_folder" > "$CHECK/window.log" 2>&1 &
window_pid=$!
window_id=$(wait_for_window '^Varnok' 120)
if [ -z "$window_id" ]; then
    fail "the window did not open in two minutes (log: $CHECK/window.log)"
else
    sleep 2
    import -window root "$CHECK/window-start.png"
    # The window opens with the focus in the character box; Tab takes it to
    # the turn box (the window's tab order), where Enter runs "Mehet".
    xdotool windowfocus --sync "$window_id" key Tab Return || fail "no keys to the window"
    for _ in $(seq 1 60); do [ -f "$window_folder/TARK_12-13.txt" ] && break; sleep 1; done
    # Tab again, to "Mehet": the turn box's text, selected while it has the
    # focus, would stand on the dark highlight colour.
    xdotool windowfocus --sync "$window_id" key Tab || fail "no keys to the window"
    sleep 1
    import -window root "$CHECK/window-mehet.png"
    # Whether the turn box draws its text only the screen tells: with a
    # missing font a line edit keeps its text and draws none of it (see
    # scripts/windows/wine-prefix.sh). So this looks at the pixels where the
    # turn box's digits stand, inside its place in the window's layout
    # (fordszam at 64,48, 49 x 22, in app/main_window/t_lista.cpp).
    eval "$(xdotool getwindowgeometry --shell "$window_id")"
    darkest=$(convert "$CHECK/window-mehet.png" -crop "30x14+$((X + 67))+$((Y + 52))" -colorspace Gray \
        -format '%[fx:minima]' info:)
    if awk -v darkest="$darkest" 'BEGIN { exit !(darkest < 0.5) }'; then
        pass "the turn box shows its text"
    else
        fail "the turn box is blank in window-mehet.png"
    fi
    if cmp -s "$window_folder/TARK_12-13.txt" "$ROOT/tests/app/expected/TARK_12-13.txt"; then
        pass "\"Mehet\" in the window wrote TARK_12-13.txt as on Linux"
    else
        fail "\"Mehet\" in the window: TARK_12-13.txt missing or different"
    fi
    xdotool windowfocus --sync "$window_id" key ctrl+h || fail "no Ctrl+H to the window"
    history_id=$(wait_for_window 'Történet|TARK' 60 "$window_id")
    sleep 3
    import -window root "$CHECK/history-window.png"
    [ -n "$history_id" ] && pass "the history window opened" || fail "the history window did not open"
    # Closed as a user closes it: Alt+F4 closes the active window, the
    # history first, then the main window, which ends the program.
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$window_id" key alt+F4 2> /dev/null || true
        for _ in $(seq 1 10); do kill -0 "$window_pid" 2> /dev/null || break; sleep 1; done
        kill -0 "$window_pid" 2> /dev/null || break
    done
    if kill -0 "$window_pid" 2> /dev/null; then
        fail "the program still runs after Alt+F4 three times"
    else
        pass "Alt+F4 on its windows ended the program"
    fi
    # Qt keeps a Windows program's settings in the user's registry.
    wine reg query 'HKCU\Software\Varnok\Varnok' > "$CHECK/settings.txt" 2>&1 || true
    if grep -q 'windowSize' "$CHECK/settings.txt"; then
        pass "the window size is remembered in HKCU\\Software\\Varnok\\Varnok"
    else
        fail "no remembered window size in the registry (see $CHECK/settings.txt)"
    fi
fi
wineserver -k || true
wait "$window_pid" 2> /dev/null || true

echo "== The Start menu shortcut, as Explorer starts it"
# varnok.exe is a Windows GUI program, so Windows gives it no console;
# varnok.com, the console twin, is the one for cmd.exe.
for program in "varnok.exe|Windows GUI" "varnok.com|Windows CUI"; do
    x86_64-w64-mingw32-objdump -p "$PROGRAM/${program%|*}" > "$CHECK/headers.txt"
    if grep -q "^Subsystem.*(${program#*|})" "$CHECK/headers.txt"; then
        pass "${program%|*} is a ${program#*|} program"
    else
        fail "${program%|*} is not a ${program#*|} program"
    fi
done

# Waits for the shown windows to be exactly the one named, and says so.
expect_only_window() {
    local title=$1 what=$2 shown=
    for _ in $(seq 1 60); do
        shown=$(xdotool search --onlyvisible --name '.' getwindowname %@ 2> /dev/null || true)
        [ "$shown" = "$title" ] && break
        sleep 1
    done
    if [ "$shown" = "$title" ]; then
        pass "$what: \"$title\" alone"
    else
        fail "$what: expected \"$title\" alone, saw \"$(echo "$shown" | paste -sd '|')\""
    fi
}
start_shortcut() { (cd / && wine start /unix "$shortcut" > "$CHECK/shortcut.log" 2>&1); }
folder_title="Varnok – $(winepath -w "$window_folder")"

# No folder is remembered yet: the folder dialog, and nothing else (no
# console window beside it, no message about the program's folder).
start_shortcut
expect_only_window "Select Folder" "the shortcut with no folder chosen yet opens the folder dialog"
sleep 1
import -window root "$CHECK/shortcut-first.png"
dialog_id=$(xdotool search --onlyvisible --name '.' 2> /dev/null | head -n 1)
xdotool windowfocus --sync "$dialog_id" type "$(winepath -w "$window_folder")" 2> /dev/null || true
xdotool key Return
expect_only_window "$folder_title" "the folder typed in the dialog opens"
varnok_id=$(xdotool search --onlyvisible --name '^Varnok' 2> /dev/null | head -n 1)
xdotool windowfocus --sync "$varnok_id" key alt+F4 2> /dev/null || true
timeout 30 wineserver -w || fail "the program still runs 30 s after Alt+F4"
# The folder is remembered: the next start opens it straight away.
start_shortcut
expect_only_window "$folder_title" "the shortcut again opens the folder chosen last"
sleep 1
import -window root "$CHECK/shortcut-again.png"
wineserver -k || true

echo "== Silent uninstall"
wine "$PROGRAM/uninstall.exe" /S > "$CHECK/uninstall.log" 2>&1
wineserver -w
if [ -e "$PROGRAM" ]; then
    fail "left in the program folder: $(cd "$PROGRAM" && find . -mindepth 1 | tr '\n' ' ')"
else
    pass "uninstalled: nothing left in C:\\Varnok"
fi
[ -z "$(find "$WINEPREFIX/drive_c/users" -name 'Varnok.lnk')" ] && pass "shortcut removed" || fail "shortcut left"

echo
if [ "$failures" -gt 0 ]; then
    echo "windows-check: $failures failure(s); logs and screenshots in $CHECK"
    exit 1
fi
echo "windows-check: all passed; screenshots in $CHECK"
