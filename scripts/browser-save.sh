#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves every report of SENT (*.htm) into SAVED as a browser's whole-page save
# writes it: Debian's chromium loads the page from a local web server that
# labels it code page 1250, as the game's server does, and its --dump-dom
# writes what the browser made of it (UTF-8, tags in small letters, "<br>").
# Four browsers at a time, each with a fresh profile. Exit status 77 when
# chromium is not installed (apt-get install chromium).
#   scripts/browser-save.sh SENT SAVED
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 SENT SAVED" >&2
    exit 2
fi
sent=$(realpath "$1")
saved=$(realpath "$2")
if ! command -v chromium > /dev/null; then
    echo "$0: chromium is not installed" >&2
    exit 77
fi
work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT

python3 -c '
import functools, http.server, sys
class Page(http.server.SimpleHTTPRequestHandler):
    def guess_type(self, path):
        return "text/html; charset=windows-1250"
    def log_message(self, *arguments):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Page, directory=sys.argv[1]))
print(server.server_address[1], flush=True)
server.serve_forever()
' "$sent" > "$work/port" &
server=$!
for _ in $(seq 100); do
    [ -s "$work/port" ] && break
    sleep 0.1
done
port=$(cat "$work/port")

sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox) # chromium refuses root without it
save() {
    local name=$1 profile=$work/profile-$1
    timeout 240 chromium --headless "${sandbox[@]}" --disable-gpu --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync --user-data-dir="$profile" \
        --dump-dom "http://127.0.0.1:$port/$name" > "$saved/$name" 2> /dev/null
    rm -rf "$profile"
}
export -f save
export work port saved
export sandbox_flag="${sandbox[*]:-}"
cd "$sent"
find . -maxdepth 1 -name '*.htm' -printf '%f\n' | sort |
    xargs -P 4 -I{} bash -c 'sandbox=($sandbox_flag); save "$1"' _ {}
