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
# with Enter in the turn box and opens the history with Ctrl+H, opens the
# party window with Ctrl+M and the guide with F1, ends the program with
# Ctrl+Q, and uninstalls silently. Screenshots and logs stay in build/windows/check/.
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
# Reports as players save them: re-encoded by an editor (UTF-8, with or
# without a byte order mark), saved by a browser as .html, or a second copy
# under a stray name.
utf8_report() { iconv -f CP1250 -t UTF-8 "$ROOT/examples/$1"; }
fixture_utf8() {
    utf8_report TARK_12.htm > "$1/TARK_12.htm"
    { printf '\xef\xbb\xbf'; utf8_report TARK_13.htm; } > "$1/TARK_13.htm"
}
fixture_utf8_outside_cp1250() {
    cp "$ROOT/examples/TARK_12.htm" "$1/"
    utf8_report TARK_13.htm | sed '0,/<BR>/s//→<BR>/' > "$1/TARK_13.htm"
}
fixture_html() {
    cp "$ROOT/examples/TARK_12.htm" "$1/"
    cp "$ROOT/examples/TARK_13.htm" "$1/TARK_13.html"
}
fixture_browser_saved() {
    cp "$ROOT/examples/TARK_12.htm" "$1/"
    sed 's/<BR>/<br>/g; s/<\/TR>/<\/tr>/g' "$ROOT/examples/TARK_13.htm" > "$1/TARK_13.html"
}
fixture_stray_name() { fixture_examples "$1"; cp "$ROOT/examples/TARK_13.htm" "$1/TARK_13a.htm"; }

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
    "utf8|fixture_utf8|compare TARK 13"
    "utf8-outside-cp1250|fixture_utf8_outside_cp1250|compare TARK 13"
    "html|fixture_html|compare TARK 13"
    "browser-saved|fixture_browser_saved|compare TARK 13"
    "stray-name|fixture_stray_name|compare TARK 13"
    "stray-name-history|fixture_stray_name|history TARK"
    "party-list|fixture_examples|list"
    "party-compare-all|fixture_examples|compare --all"
    "party|fixture_examples|party"
    "party-spreadsheet|fixture_examples|party --spreadsheet"
    "party-accents|fixture_accents|party --folder Fordulók"
    "party-stray-name|fixture_stray_name|compare --all"
    "help|fixture_examples|help"
    "unknown-command|fixture_examples|compre TARK 13"
    "no-such-folder|fixture_examples|compare --folder Nincsen TARK 13"
    # The same through cmd.exe, as a player types them there: cmd passes
    # the arguments on and hands back the exit status.
    "cmd-help|fixture_examples|help|cmd"
    "cmd-unknown-command|fixture_examples|compre TARK 13|cmd"
    "cmd-compare|fixture_accents|compare --folder Fordulók ÁRPÉ 13|cmd"
)

# The Windows program, started as the case says: straight, or by cmd.exe.
run_windows() {
    local shell=$1
    shift
    if [ "$shell" = cmd ]; then
        wine cmd /c "$(winepath -w "$PROGRAM/varnok.com")" "$@"
    else
        wine "$PROGRAM/varnok.com" "$@"
    fi
}

run_case() {
    local name=$1 fixture=$2 arguments=$3 shell=${4:-} side
    read -r -a words <<< "$arguments"
    for side in linux windows; do
        mkdir -p "$CHECK/cases/$name/$side/folder"
        "$fixture" "$CHECK/cases/$name/$side/folder"
    done
    (cd "$CHECK/cases/$name/linux/folder" && status=0 &&
        { "$LINUX_VARNOK" "${words[@]}" > ../stdout 2> ../stderr || status=$?; } && echo $status > ../status)
    (cd "$CHECK/cases/$name/windows/folder" && status=0 &&
        { run_windows "$shell" "${words[@]}" > ../stdout 2> ../stderr || status=$?; } && echo $status > ../status)
    local what differs=()
    for what in stdout stderr status; do
        cmp -s "$CHECK/cases/$name/linux/$what" "$CHECK/cases/$name/windows/$what" || differs+=("$what")
    done
    diff -r "$CHECK/cases/$name/linux/folder" "$CHECK/cases/$name/windows/folder" > "$CHECK/cases/$name/folders.diff" ||
        differs+=("files")
    if [ ${#differs[@]} -eq 0 ]; then
        pass "varnok $arguments${shell:+ (in $shell)} (status $(cat "$CHECK/cases/$name/linux/status"))"
    else
        fail "varnok $arguments${shell:+ (in $shell)}: ${differs[*]} differ (see $CHECK/cases/$name)"
    fi
}

echo "== The command line beside the Linux build"
for entry in "${cases[@]}"; do
    IFS='|' read -r name fixture arguments shell <<< "$entry"
    run_case "$name" "$fixture" "$arguments" "$shell"
done

# --- The library's tests, built for Windows ----------------------------------
echo "== The library's tests under Wine (ctest --preset windows-tests)"
# Now and then Wine fails to start a test's program at all (at times with
# "wine client error:0: recvmsg: Connection reset by peer"): the test fails
# before GoogleTest's first line. When every failure is of that kind, those
# tests run once more, and are counted.
tests_log=$ROOT/build/windows-tests/Testing/Temporary/LastTest.log
only_start_up_failures() {
    tr -d '\r' < "$1" | awk '
        /^Output:$/ { started = 0 }
        /^\[==========\] Running/ { started = 1 }
        /^Test Failed\.$/ { failed++; if (!started) unstarted++ }
        END { if (failed > 0 && unstarted == failed) print failed; else exit 1 }'
}
start_up_failures=
rm -f "$tests_log" # never a log of an earlier run
if { cmake --preset windows-tests && cmake --build --preset windows-tests &&
    ctest --preset windows-tests; } > "$CHECK/library-tests.log" 2>&1 ||
    { start_up_failures=$(only_start_up_failures "$tests_log") &&
        cp "$tests_log" "$CHECK/library-tests-first-run.log" &&
        ctest --preset windows-tests --rerun-failed > "$CHECK/library-tests-again.log" 2>&1; }; then
    pass "library tests: $(grep -E 'tests passed' "$CHECK/library-tests.log" | tail -n 1)"
    [ -z "$start_up_failures" ] ||
        pass "      $start_up_failures that Wine failed to start passed when run again (log: $CHECK/library-tests-again.log)"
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
# (A second run keeps only its own tests in ctest's log.)
[ -z "$start_up_failures" ] || tests_log=$CHECK/library-tests-first-run.log
skipped_tests "$tests_log" | sed 's/^/      skipped: /'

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

# Starts the program's window on the folder given, its output in the log
# given: window_pid and window_id name it once it shows.
start_window() {
    wine "$PROGRAM/varnok.exe" "$1" > "$2" 2>&1 &
    window_pid=$!
    window_id=$(wait_for_window '^Varnok' 120)
    [ -n "$window_id" ] && sleep 2 && return
    fail "the window did not open in two minutes (log: $2)"
    return 1
}

if start_window "$window_folder" "$CHECK/window.log"; then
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

echo "== The party window, the guide and Ctrl+Q"
party_folder=$CHECK/party-window
party_linux=$CHECK/party-window-linux
mkdir -p "$party_folder" "$party_linux"
fixture_examples "$party_folder"
fixture_examples "$party_linux"
# What the party window saves is what "varnok compare --all" saves on Linux.
(cd "$party_linux" && "$LINUX_VARNOK" compare --all > /dev/null)
listings=$(cd "$party_linux" && ls -- *.txt)
# The exact title of the shown window given, as the window manager has it.
window_title() { xdotool getwindowname "$1" 2> /dev/null || true; }
if start_window "$party_folder" "$CHECK/party-window.log"; then
    xdotool windowfocus --sync "$window_id" key ctrl+m || fail "no Ctrl+M to the window"
    party_id=$(wait_for_window '^Csapat' 60 "$window_id")
    party_title="Csapat – $(winepath -w "$party_folder")"
    if [ -n "$party_id" ] && [ "$(window_title "$party_id")" = "$party_title" ]; then
        pass "Ctrl+M opened the party window \"$party_title\""
    else
        fail "Ctrl+M: no window \"$party_title\" (saw \"$(window_title "${party_id:-0}")\")"
    fi
    # Opening, the window compares every character's latest turn and saves
    # each listing beside the reports.
    for listing in $listings; do
        for _ in $(seq 1 60); do [ -f "$party_folder/$listing" ] && break; sleep 1; done
    done
    sleep 2
    import -window root "$CHECK/party-window.png"
    for listing in $listings; do
        if cmp -s "$party_folder/$listing" "$party_linux/$listing"; then
            pass "the party window wrote $listing as on Linux"
        else
            fail "the party window: $listing missing or different"
        fi
    done
    xdotool windowfocus --sync "$window_id" key F1 || fail "no F1 to the window"
    guide_id=$(wait_for_window 'Súgó' 60)
    sleep 2
    import -window root "$CHECK/guide-window.png"
    if [ -n "$guide_id" ] && [ "$(window_title "$guide_id")" = "Varnok – Súgó" ]; then
        pass "F1 opened the guide \"Varnok – Súgó\""
    else
        fail "F1: no window \"Varnok – Súgó\" (saw \"$(window_title "${guide_id:-0}")\")"
    fi
    # Ctrl+Q, in the guide, ends the whole program: its three windows close
    # and the process exits.
    xdotool windowfocus --sync "${guide_id:-$window_id}" key ctrl+q || fail "no Ctrl+Q to the window"
    for _ in $(seq 1 30); do kill -0 "$window_pid" 2> /dev/null || break; sleep 1; done
    if kill -0 "$window_pid" 2> /dev/null; then
        fail "the program still runs 30 s after Ctrl+Q"
    else
        pass "Ctrl+Q in the guide ended the program"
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
