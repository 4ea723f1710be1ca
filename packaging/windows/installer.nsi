; The Windows installer of Vexo Tool, made by make_release.sh with
;   makensis -DVERSION=... -DSTAGE=<the portable folder> -DOUTFILE=... -DICON=... installer.nsi
; It installs for the current user, without administrator rights: the program
; under the user's local programs folder, a Start-menu entry, an uninstaller
; registered with Windows, and the user's own copy of the default word lists
; in %APPDATA%\vexotool, where the Start-menu entry starts the program (a list
; already there, perhaps edited, is never replaced).
; A 64-bit installer, like the program it installs.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define APP "Vexo Tool"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VexoTool"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${APP} installer"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"

Section "Install"
  SetOutPath "$INSTDIR"
  !include "${STAGE}.files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The user's folder of word lists, which is also where the program starts.
  SetOutPath "$APPDATA\vexotool"
  SetOverwrite off
  File /x "readme.txt" "${STAGE}/*.txt"
  SetOverwrite on
  CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\vexotool.exe" "" "$INSTDIR\vexotool.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vexotool.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function StartProgram
  SetOutPath "$APPDATA\vexotool"
  Exec '"$INSTDIR\vexotool.exe"'
FunctionEnd

; The program's files by name, never the whole folder: the user may have
; chosen one that holds files of their own. The word lists in %APPDATA% are
; the user's and stay.
Section "Uninstall"
  Delete "$SMPROGRAMS\${APP}.lnk"
  !include "${STAGE}.unfiles.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
