#!/bin/sh
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs accessibility_test.py on a real X server (Xvfb) with its own session
# bus, on which the AT-SPI bus starts when asked for. Skipped (status 77)
# where xvfb-run, dbus-run-session or pyatspi is missing.
python=$1
shift
command -v xvfb-run > /dev/null && command -v dbus-run-session > /dev/null || exit 77
"$python" -c "import pyatspi" 2> /dev/null || exit 77
exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$python" "$(dirname "$0")/accessibility_test.py" "$@"
