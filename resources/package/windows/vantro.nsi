; The Windows installer: a per-user installation of Vantro without administrator rights, with a
; Start-menu entry and an uninstaller. Made by scripts/windows.sh:
;   makensis -DSTAGE=<folder with bin\ and share\> -DOUTFILE=<setup.exe> -DVERSION=<x.y.z> vantro.nsi
; Silent use: setup.exe /S /D=C:\folder (the /D last), and uninstall.exe /S.
Unicode true
; 64-bit stubs: the program is 64-bit only, and a 64-bit Wine runs no 32-bit installer.
Target amd64-unicode
SetCompressor /SOLID lzma

!define NAME "Vantro"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantro"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Vantro"
InstallDirRegKey HKCU "Software\Vantro" "InstallFolder"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "FileDescription" "${NAME} ${VERSION} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "2026 the Vantro developers"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Vantro"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Vantro.lnk" "$INSTDIR\bin\vantro.exe"
  WriteRegStr HKCU "Software\Vantro" "InstallFolder" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "the Vantro developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bin\vantro.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Vantro.lnk"
  ; Only what the installer put there; the options file the user's runs wrote stays.
  RMDir /r "$INSTDIR\share"
  Delete "$INSTDIR\bin\vantro.exe"
  Delete "$INSTDIR\bin\vantro-solve.exe"
  Delete "$INSTDIR\bin\vantro-read.exe"
  Delete "$INSTDIR\bin\vantro-teach.exe"
  RMDir "$INSTDIR\bin"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\LICENSE"
  Delete "$INSTDIR\LICENSES.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Vantro"
SectionEnd
