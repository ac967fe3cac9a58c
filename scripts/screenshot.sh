#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshots/main-window.png, the picture software centres show:
# the window test that clicks "Mehet" on the example reports saves the real
# window as it stands then, on an X server (Xvfb) with the project's fonts.
# Run it after a change to the window's look, and commit the picture.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default --target varnok_window_tests
mkdir -p docs/screenshots
VARNOK_SCREENSHOT="$PWD/docs/screenshots/main-window.png" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24" build/default/tests/varnok_window_tests \
    --gtest_filter=EndToEnd.WindowAfterMehetIsThePictureForSoftwareCentres
echo "Wrote docs/screenshots/main-window.png"
