#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens Varnok in the examples folder, where it finds the sample reports.
set -euo pipefail
cd "$(dirname "$0")/.."
program="$PWD/build/default/app/varnok"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display here: run it as  xvfb-run -a scripts/open-examples.sh  (or on a desktop)."
    exit 1
fi
cd examples
exec "$program"
