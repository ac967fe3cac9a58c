#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks it with lintian, installs it on this
# machine with apt-get, and shows that the installed program works: started in a folder of example
# reports under Xvfb, a click on "Mehet" must write the expected listing.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
for tool in xvfb-run:xvfb xdotool:xdotool lintian:lintian; do
    command -v "${tool%%:*}" > /dev/null || "${sudo[@]}" apt-get install -y -qq "${tool##*:}"
done

cmake --preset package > /dev/null
cmake --build --preset package
cpack --preset package > /dev/null
deb=$(ls "$PWD"/build/package/varnok_*.deb | head -n 1)
echo "Package: $deb ($(du -k "$deb" | cut -f1) KiB)"
dpkg-deb --field "$deb" Depends
dpkg-deb --contents "$deb" | awk '{print $6}'

# Debian's own rules for a package: any error fails the check; warnings and
# notes are shown.
lintian --fail-on error --display-info "$deb"

"${sudo[@]}" apt-get install -y -qq "$deb" > /dev/null
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp examples/*.htm "$folder"
expected="$PWD/tests/app/expected/TARK_12-13.txt"
(
    cd "$folder"
    # The window stands at 299,232 with no window manager; "Mehet" is at 8,88 in it.
    xvfb-run -a -s "-screen 0 1024x768x24" sh -c 'varnok & sleep 3; xdotool mousemove 383 332 click 1; sleep 2; kill $!'
)
cmp "$folder/TARK_12-13.txt" "$expected"
echo "The installed varnok compared TARK_12 with TARK_13 and wrote the expected listing."
test -f /usr/share/man/man1/varnok.1.gz
echo "Its manual page is installed: man varnok"
