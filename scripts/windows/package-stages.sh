# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The stages of scripts/windows-package.sh after the library cache: Varnok
# cross-built, the portable folder, its zip and the installer. Sourced by
# that script, which sets VARNOK_ROOT, WINDOWS_PREFIX, TOOLCHAIN_FILE, JOBS
# and windows_runtime_files.

WINDOWS_OUT=$VARNOK_ROOT/build/windows
WINDOWS_BUILD=$WINDOWS_OUT/varnok
WINDOWS_STAGE=$WINDOWS_OUT/stage

varnok_version() {
    sed -n 's/^project(Varnok VERSION \([0-9.]*\).*/\1/p' "$VARNOK_ROOT/CMakeLists.txt"
}

# The icon in the Windows sizes, drawn by the host build's icon writer (a
# cross-built program cannot run here) and packed into one .ico.
step_windows_icon() {
    local icons=$VARNOK_ROOT/build/default/app/icons
    [ -f "$VARNOK_ROOT/build/default/build.ninja" ] || cmake --preset default -S "$VARNOK_ROOT"
    cmake --build "$VARNOK_ROOT/build/default" --target varnok_icons
    mkdir -p "$WINDOWS_OUT"
    icotool -c -o "$WINDOWS_OUT/varnok.ico" \
        "$icons"/16x16/apps/varnok.png "$icons"/24x24/apps/varnok.png "$icons"/32x32/apps/varnok.png \
        "$icons"/48x48/apps/varnok.png "$icons"/64x64/apps/varnok.png "$icons"/128x128/apps/varnok.png \
        -r "$icons"/256x256/apps/varnok.png
}

# varnok.exe (the window, no console) and varnok.com (the same program for
# cmd.exe, which prefers .com: it prints and returns its status there).
step_windows_varnok() {
    (cd "$VARNOK_ROOT" && cmake --preset windows -B "$WINDOWS_BUILD" -DVARNOK_WINDOWS_PREFIX="$WINDOWS_PREFIX" \
        -DVARNOK_WINDOWS_ICON="$WINDOWS_OUT/varnok.ico")
    cmake --build "$WINDOWS_BUILD" -j "$JOBS" --target varnok varnok_console
}

# The portable folder: the program with every DLL, plugin, translation and
# the ICU data beside it, and a qt.conf that makes Qt look there.
step_windows_stage() {
    rm -rf "$WINDOWS_STAGE"
    mkdir -p "$WINDOWS_STAGE/translations" "$WINDOWS_STAGE/LICENSES"
    cp "$WINDOWS_BUILD/app/varnok.exe" "$WINDOWS_BUILD/app/varnok.com" "$WINDOWS_STAGE/"
    local file
    while read -r file; do
        case "$file" in
        plugins/*) mkdir -p "$WINDOWS_STAGE/$(dirname "${file#plugins/}")"
                   cp "$WINDOWS_PREFIX/$file" "$WINDOWS_STAGE/${file#plugins/}" ;;
        *) cp "$WINDOWS_PREFIX/$file" "$WINDOWS_STAGE/" ;;
        esac
    done < <(windows_runtime_files)
    cp /usr/share/qt6/translations/qtbase_hu.qm "$WINDOWS_STAGE/translations/"
    printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' > "$WINDOWS_STAGE/qt.conf"
    cp "$VARNOK_ROOT"/LICENSES/*.txt "$WINDOWS_STAGE/LICENSES/"
    find "$WINDOWS_STAGE" \( -name '*.exe' -o -name '*.com' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
}

step_windows_zip() {
    local name=varnok-$(varnok_version)-windows
    rm -rf "$WINDOWS_OUT/$name" "$WINDOWS_OUT/$name.zip"
    cp -r "$WINDOWS_STAGE" "$WINDOWS_OUT/$name"
    (cd "$WINDOWS_OUT" && zip -qr -X "$name.zip" "$name")
    rm -rf "$WINDOWS_OUT/$name"
}

# The installer's File lines and, for the uninstaller, a Delete line for
# each file and an RMDir for each folder, deepest first: it removes what it
# installed and nothing else. Windows paths take "\", the sources stay as
# they are on this machine.
windows_installer_files() {
    local stage=$1 file dir
    echo '!ifndef UNINSTALLING'
    while read -r file; do
        dir=$(dirname "$file")
        if [ "$dir" = . ]; then dir='$INSTDIR'; else dir='$INSTDIR\'${dir//\//\\}; fi
        printf 'SetOutPath "%s"\nFile "%s/%s"\n' "$dir" "$stage" "$file"
    done < <(cd "$stage" && find . -type f -printf '%P\n' | sort)
    echo '!else'
    while read -r file; do
        printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}"
    done < <(cd "$stage" && find . -type f -printf '%P\n' | sort)
    while read -r dir; do
        printf 'RMDir "$INSTDIR\\%s"\n' "${dir//\//\\}"
    done < <(cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | sort -r)
    echo '!endif'
}

step_windows_installer() {
    local version=$(varnok_version)
    windows_installer_files "$WINDOWS_STAGE" > "$WINDOWS_OUT/installer-files.nsh"
    makensis -V2 -DVERSION="$version" -DSTAGE="$WINDOWS_STAGE" -DROOT="$VARNOK_ROOT" -DICON="$WINDOWS_OUT/varnok.ico" \
        -DFILES="$WINDOWS_OUT/installer-files.nsh" -DOUTFILE="$WINDOWS_OUT/varnok-$version-setup.exe" \
        "$VARNOK_ROOT/packaging/windows/varnok.nsi"
}
