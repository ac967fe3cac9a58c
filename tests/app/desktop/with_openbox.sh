#!/bin/sh
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command under the openbox window manager on the X server $DISPLAY
# names, so that windows get frames and are placed as on a desktop; ends
# openbox after it. Skips (status 77) where openbox is not installed.
#   with_openbox.sh COMMAND [ARGUMENT...]
if ! command -v openbox > /dev/null; then
    echo "with_openbox.sh: openbox is not installed (Debian package openbox)" >&2
    exit 77
fi
work=$(mktemp -d)
HOME=$work openbox --sm-disable > "$work/log" 2>&1 &
manager=$!
# The manager is ready once it names itself on the root window.
tries=0
while ! xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && [ $tries -lt 600 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
VARNOK_TEST_WINDOW_MANAGER=openbox "$@"
status=$?
kill "$manager" 2> /dev/null
wait "$manager" 2> /dev/null
rm -rf "$work"
exit $status
