#!/bin/sh
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started for its window where there is no display: one line on
# standard error with the hint of a virtual display, status 1, and no abort
# inside Qt.
program=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
status=$?
echo "status $status: $err"
[ $status -eq 1 ] || exit 1
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || exit 1
case $err in
    "varnok: no display"*"xvfb-run varnok"*) exit 0 ;;
    *) exit 1 ;;
esac
