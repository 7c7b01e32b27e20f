; The setup program of Programmer for Tarvel: installs for the current user or,
; with administrator rights, for all users; a Start menu entry, .tvl files opened
; by the program, on request tarvel.exe on the PATH, and an uninstaller that
; removes exactly what was installed.
;
; Silent installs take /S with /CurrentUser or /AllUsers, and /AddToPath for
; the PATH.
;
; scripts/build-windows runs makensis with
;   VERSION     the program's version
;   OUTFILE     the setup program to write
;   FILES       a list of File commands for the package's files
;   UNFILES     the matching Delete and RMDir commands
;   LICENSEFILE the licence shown before installing
;   ICONFILE    the program's icon, for the setup program and its uninstaller

; The programs are 64-bit: so is the setup program, which then installs into
; the 64-bit Program Files and writes the 64-bit registry.
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Programmer for Tarvel"
!define PUBLISHER "Kelvara"
!define PROGRAM "tarvel-programmer.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TarvelProgrammer"
!define FILE_CLASS "Kelvara.TarvelConfiguration"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Tarvel Programmer"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include WinMessages.nsh
!include WordFunc.nsh

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ABORTWARNING
!define MUI_ICON "${ICONFILE}"
!define MUI_UNICON "${ICONFILE}"
!insertmacro MUI_PAGE_LICENSE "${LICENSEFILE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The PATH of the installing user, or with an install for all users the
; machine's, into $0, its registry key into $1. A PATH longer than NSIS can
; hold whole with the folder added is left alone rather than written back cut
; short: $0 is then "too long".
!macro PATH_READ
    ${If} $MultiUser.InstallMode == "AllUsers"
        StrCpy $1 "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
    ${Else}
        StrCpy $1 "Environment"
    ${EndIf}
    ClearErrors
    ReadRegStr $0 SHCTX $1 "Path"
    ${If} ${Errors}
        ; None at all, or one too long to read.
        StrCpy $0 ""
        StrCpy $2 0
        ${Do}
            ClearErrors
            EnumRegValue $3 SHCTX $1 $2
            ${IfThen} ${Errors} ${|} ${Break} ${|}
            ${IfThen} $3 == "" ${|} ${Break} ${|}
            ${IfThen} $3 == "Path" ${|} StrCpy $0 "too long" ${|}
            IntOp $2 $2 + 1
        ${Loop}
    ${Else}
        StrLen $2 "$0;$INSTDIR"
        ${IfThen} $2 >= ${NSIS_MAX_STRLEN} ${|} StrCpy $0 "too long" ${|}
    ${EndIf}
!macroend

!macro PATH_CHANGED
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
!macroend


Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Programmer for Tarvel" SectionProgram
    SectionIn RO
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"

    ; .tvl files open in the program.
    WriteRegStr SHCTX "Software\Classes\.tvl" "" "${FILE_CLASS}"
    WriteRegStr SHCTX "Software\Classes\${FILE_CLASS}" "" "Tarvel configuration"
    WriteRegStr SHCTX "Software\Classes\${FILE_CLASS}\DefaultIcon" "" "$INSTDIR\${PROGRAM},0"
    WriteRegStr SHCTX "Software\Classes\${FILE_CLASS}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Off unless chosen: the PATH is the user's own.
Section /o "tarvel.exe on the PATH, for the command line" SectionPath
    !insertmacro PATH_READ
    ${If} $0 == "too long"
        DetailPrint "The PATH is too long to change safely; add $INSTDIR to it by hand."
        ${IfNot} ${Silent}
            MessageBox MB_ICONEXCLAMATION|MB_OK "The PATH is too long to change safely.$\r$\nAdd $INSTDIR to it by hand to run tarvel.exe by its name."
        ${EndIf}
    ${Else}
        ${WordAdd} $0 ";" "+$INSTDIR" $0
        WriteRegExpandStr SHCTX $1 "Path" $0
        WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "AddedToPath" 1
        !insertmacro PATH_CHANGED
    ${EndIf}
SectionEnd

; After the sections, whose numbers it uses.
Function .onInit
    !insertmacro MULTIUSER_INIT
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/AddToPath" $R1
    ${IfNot} ${Errors}
        SectionSetFlags ${SectionPath} ${SF_SELECTED}
    ${EndIf}
FunctionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} "The window, tarvel.exe, the Start menu entry and .tvl files opened by the window."
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionPath} "Adds the program's folder to the PATH (yours, or with an install for all users the computer's), so that a command prompt runs tarvel by its name."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Section "Uninstall"
    ; The program's folder leaves the PATH only if the setup program put it there.
    ReadRegDWORD $5 SHCTX "${UNINSTALL_KEY}" "AddedToPath"
    ${If} $5 == 1
        !insertmacro PATH_READ
        ${If} $0 != "too long"
            ${un.WordAdd} $0 ";" "-$INSTDIR" $6
            ${If} $6 != $0
                ${If} $6 == ""
                ${AndIf} $MultiUser.InstallMode != "AllUsers"
                    DeleteRegValue SHCTX $1 "Path" ; the user had none before
                ${Else}
                    WriteRegExpandStr SHCTX $1 "Path" $6
                ${EndIf}
                !insertmacro PATH_CHANGED
            ${EndIf}
        ${EndIf}
    ${EndIf}

    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${PRODUCT}.lnk"

    ; The association only while it is still ours.
    ReadRegStr $0 SHCTX "Software\Classes\.tvl" ""
    StrCmp $0 "${FILE_CLASS}" 0 +2
        DeleteRegKey SHCTX "Software\Classes\.tvl"
    DeleteRegKey SHCTX "Software\Classes\${FILE_CLASS}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
