#!/bin/sh
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs party_accessibility_test.py on a real X server (Xvfb) with its own
# session bus, on which the AT-SPI bus starts when asked for. Skipped (status
# 77) where Xvfb, dbus-run-session or pyatspi is missing.
python=$1
shift
command -v Xvfb > /dev/null && command -v dbus-run-session > /dev/null || exit 77
"$python" -c "import pyatspi" 2> /dev/null || exit 77
exec sh "$(dirname "$0")/../on_xvfb.sh" 1280x1024x24 dbus-run-session -- "$python" "$(dirname "$0")/party_accessibility_test.py" "$@"
