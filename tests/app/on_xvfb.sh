#!/bin/sh
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own (Xvfb) and ends the server after
# it. The server picks a free display itself (-displayfd) and names it once
# it accepts clients, so tests started one right after another never meet on
# one display number, as xvfb-run -a's guess can while the server before is
# still going away.
#   on_xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
screen=$1
shift
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3> "$work/display" 2> "$work/log" &
server=$!
tries=0
while [ ! -s "$work/display" ] && [ $tries -lt 600 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
number=$(cat "$work/display")
if [ -z "$number" ]; then
    echo "on_xvfb.sh: Xvfb did not start:" >&2
    cat "$work/log" >&2
    kill "$server" 2> /dev/null
    rm -rf "$work"
    exit 1
fi
DISPLAY=:$number "$@"
status=$?
kill "$server" 2> /dev/null
wait "$server" 2> /dev/null
rm -rf "$work"
exit $status
