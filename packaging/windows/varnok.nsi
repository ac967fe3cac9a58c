; SPDX-FileCopyrightText: 2026 Varnok developers
; SPDX-License-Identifier: GPL-3.0-or-later
;
; The Windows installer, in Hungarian: the licence, a choice between this
; user and all users, the program folder, a Start menu shortcut and an
; uninstaller. Silent with /S; /D=<folder> chooses the folder, /AllUsers or
; /CurrentUser the scope. scripts/windows-package.sh runs makensis with
;   /DVERSION=<x.y.z>      the project's version
;   /DSTAGE=<folder>       the portable folder to install
;   /DFILES=<file.nsh>     the File and Delete lines for that folder
;   /DOUTFILE=<setup.exe>  where the installer goes
;   /DROOT=<checkout>      the project, for the licence
;   /DICON=<varnok.ico>    the icon

; A 64-bit installer for a 64-bit program.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define APP "Varnok"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Varnok"

Name "${APP}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"

; This user by default (no administrator needed); all users when the
; installer runs elevated and the player chooses it.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\varnok.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "--launcher"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${ROOT}\LICENSES\GPL-3.0-or-later.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The install-mode page's texts, which NSIS has in English only.
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "A telepítés módja"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Kinek legyen elérhető a $(^NameDA)?"
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Válassza ki, hogy a $(^NameDA) csak az Ön számára települjön, vagy a számítógép minden felhasználója számára. $(^ClickNext)"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Minden felhasználónak"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Csak nekem"
!insertmacro MUI_LANGUAGE "Hungarian"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "FileDescription" "${APP} telepítő"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "LegalCopyright" "2026 Varnok developers, GPL-3.0-or-later"

Function .onInit
    ; MultiUser sets the default folder; a folder given with /D= wins.
    StrCpy $0 $INSTDIR
    !insertmacro MULTIUSER_INIT
    StrCmp $0 "" +2
    StrCpy $INSTDIR $0
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Varnok"
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The shortcut starts in the program's folder and opens the folder of
    ; reports chosen last (or asks for one), as the launcher does on Linux.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\varnok.exe" "--launcher" "$INSTDIR\varnok.exe" 0

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Varnok developers"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\varnok.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes only what the installer put in place, so a folder the player chose
; that held other files keeps them.
Section "Uninstall"
    Delete "$SMPROGRAMS\${APP}.lnk"
    !define UNINSTALLING
    !include "${FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
