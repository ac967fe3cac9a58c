# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# new_wine_prefix LOG: makes a fresh 64-bit Wine prefix at $WINEPREFIX that a
# program meets as a plain Windows would be met. Sourced by the scripts that
# run the Windows build under Wine.
#
# Debian's Wine keeps its own fonts (fonts-wine) out of the list a program
# enumerates, so Windows' dialog font, Tahoma, is missing and "MS Shell Dlg"
# resolves to the first family Qt finds (DejaVu Math TeX Gyre), in which
# line edits draw no text at all. Every Windows has Tahoma: the prefix gets
# Wine's copy in its Fonts folder.
new_wine_prefix() {
    local log=$1 font
    export WINEARCH=win64
    wineboot -i > "$log" 2>&1
    wineserver -w
    for font in /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf; do
        [ -f "$font" ] || { echo "no $font: apt-get install fonts-wine" >&2; return 1; }
        cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
    done
}
