#!/bin/sh
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started on a folder that does not exist: it names the folder in
# a message box and, once the box is answered, ends with status 1. Runs the
# real program on a real X server (Xvfb) and answers the box with Return;
# skipped (status 77) where xvfb-run or xdotool is missing.
program=$1
command -v xvfb-run > /dev/null && command -v xdotool > /dev/null || exit 77
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    "$1" /nonexistent/varnok-folder &
    pid=$!
    tries=0
    while kill -0 $pid 2> /dev/null; do
        tries=$((tries + 1))
        if [ $tries -gt 120 ]; then
            echo "varnok did not end within 60 s"
            kill $pid
            exit 1
        fi
        sleep 0.5
        xdotool search --onlyvisible --name "^Varnok\$" > /dev/null 2>&1 && xdotool key Return
    done
    wait $pid
    status=$?
    echo "varnok ended with status $status"
    [ $status -eq 1 ]' sh "$program"
