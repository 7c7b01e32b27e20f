; The setup program of Programmer for Tarvel: installs for the current user or,
; with administrator rights, for all users; a Start menu entry, .tvl files opened
; by the program, on request tarvel.exe on the PATH, and an uninstaller that
; removes exactly what was installed.
;
; Silent installs take /S with /CurrentUser or /AllUsers, and /AddToPath for
; the PATH. Neither setup nor uninstall replaces or removes a file while the
; window or tarvel.exe runs (they hold the mutex the programs create): they
; ask to close it, Retry or Cancel; silent, they fail with exit code 3 and a
; line in %TEMP%\tarvel-programmer-setup.log. Installing over an earlier
; version first runs that version's own uninstaller (its list of files);
; settings and history, which live in the user's profile, stay.
;
; The texts are in English, Slovak, Czech, German, Polish and Hungarian,
; chosen from Windows' language (setup_texts.nsh).
;
; scripts/build-windows runs makensis with
;   VERSION     the program's version
;   OUTFILE     the setup program to write
;   FILES       a list of File commands for the package's files
;   UNFILES     the matching Delete and RMDir commands
;   LICENSEFILE the licence shown before installing
;   ICONFILE    the program's icon, for the setup program and its uninstaller
;   SIGN        optional: a command that signs the file named after it in place

; The programs are 64-bit: so is the setup program, which then installs into
; the 64-bit Program Files and writes the 64-bit registry.
Target amd64-unicode
SetCompressor /SOLID lzma
; Sharp at 150 % and 200 %, not drawn small and blown up.
ManifestDPIAware true
!ifdef SIGN
    !uninstfinalize '${SIGN} "%1"' = 0
    !finalize '${SIGN} "%1"' = 0
!endif

!define PRODUCT "Programmer for Tarvel"
!define PUBLISHER "Kelvara"
!define PROGRAM "tarvel-programmer.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TarvelProgrammer"
!define FILE_CLASS "Kelvara.TarvelConfiguration"
; The mutex the programs hold while they run (platform/running_mark.h).
!define RUNNING_MARK "TarvelProgrammerRunning"
!define SETUP_LOG "$TEMP\tarvel-programmer-setup.log"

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
; The first is the one taken when Windows' language is none of them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Slovak"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Polish"
; NSIS's Hungarian has no texts for the page that asks for whom to install.
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "Felhasználók kiválasztása"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Válassza ki, mely felhasználók számára telepíti: $(^NameDA)."
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Válassza ki, hogy a(z) $(^NameDA) csak az Ön számára vagy a számítógép minden felhasználója számára települjön. $(^ClickNext)"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Telepítés a számítógép minden felhasználójának"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Telepítés csak nekem"
!insertmacro MUI_LANGUAGE "Hungarian"
!include "setup_texts.nsh"

; A line in the setup's log, for silent runs that have no one to tell.
!macro LOG_LINE TEXT
    Push $9
    FileOpen $9 "${SETUP_LOG}" a
    FileSeek $9 0 END
    FileWrite $9 "${TEXT}$\r$\n"
    FileClose $9
    Pop $9
    DetailPrint "${TEXT}"
!macroend

; Waits until no program of the product runs: asks to close it (Retry or
; Cancel, which ends the setup); silent, ends at once with exit code 3.
!macro WAIT_FOR_PROGRAMS UN
Function ${UN}WaitForPrograms
    Push $0
    ${Do}
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Global\${RUNNING_MARK}") p .r0'
        ${If} $0 == 0
            System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Local\${RUNNING_MARK}") p .r0'
        ${EndIf}
        ${IfThen} $0 == 0 ${|} ${Break} ${|}
        System::Call 'kernel32::CloseHandle(p r0)'
        ${If} ${Silent}
            !insertmacro LOG_LINE "${PRODUCT} ${VERSION}: the window or tarvel.exe is running; nothing was changed. Close it and run this again."
            SetErrorLevel 3
            Quit
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(RUNNING)" /SD IDCANCEL IDRETRY +3
            SetErrorLevel 3
            Quit
    ${Loop}
    Pop $0
FunctionEnd
!macroend
!insertmacro WAIT_FOR_PROGRAMS ""
!insertmacro WAIT_FOR_PROGRAMS "un."

; Runs the uninstaller in folder $R9 where it is (so that it removes exactly
; the files of its own version) with mode $R7, and waits for it.
!macro RUN_OLD_UNINSTALLER
    ExecWait '"$R9\uninstall.exe" /S /$R7 _?=$R9' $R6
    Delete "$R9\uninstall.exe"
    RMDir "$R9"
!macroend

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
    Call un.WaitForPrograms
FunctionEnd

Section "$(SECTION_PROGRAM)" SectionProgram
    SectionIn RO
    ; The wizard's pages took a while: look again before any file changes.
    Call WaitForPrograms
    Call OfferToKeepOneInstall
    Call RemoveEarlierVersion
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; Started from the Start menu the program works in the user's profile,
    ; not in the install folder.
    SetOutPath "$PROFILE"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"
    SetOutPath "$INSTDIR"

    ; .tvl files open in the program.
    WriteRegStr SHCTX "Software\Classes\.tvl" "" "${FILE_CLASS}"
    WriteRegStr SHCTX "Software\Classes\${FILE_CLASS}" "" "$(FILE_TYPE)"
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
    ; The size Installed apps shows, in KB.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Off unless chosen (or chosen by the version installed before): the PATH is
; the user's own.
Section /o "$(SECTION_PATH)" SectionPath
    !insertmacro PATH_READ
    ${If} $0 == "too long"
        DetailPrint "The PATH is too long to change safely; add $INSTDIR to it by hand."
        ${IfNot} ${Silent}
            MessageBox MB_ICONEXCLAMATION|MB_OK "$(PATH_TOO_LONG)"
        ${EndIf}
    ${Else}
        ${WordAdd} $0 ";" "+$INSTDIR" $0
        WriteRegExpandStr SHCTX $1 "Path" $0
        WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "AddedToPath" 1
        !insertmacro PATH_CHANGED
    ${EndIf}
SectionEnd

; The install of this mode that is there already goes first, by its own
; uninstaller: a file only it had goes too. Settings (the registry) and the
; history and site library (the profile) are not the install's and stay. The
; PATH entry it had stays chosen. After the sections, whose numbers it uses.
Function RemoveEarlierVersion
    ClearErrors
    ReadRegStr $R9 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R9 == ""
    ${OrIfNot} ${FileExists} "$R9\uninstall.exe"
        Return
    ${EndIf}
    ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "AddedToPath"
    ${If} $0 == 1
        SectionSetFlags ${SectionPath} ${SF_SELECTED}
    ${EndIf}
    DetailPrint "$(UPGRADING)"
    StrCpy $R7 $MultiUser.InstallMode
    !insertmacro RUN_OLD_UNINSTALLER
FunctionEnd

; An install of the other mode (for all users beside one for the user, or the
; reverse) would be a second entry in Installed apps: asks to remove it.
; Silent, both stay, and the log says so.
Function OfferToKeepOneInstall
    ${If} $MultiUser.InstallMode == "AllUsers"
        ReadRegStr $R8 HKCU "${UNINSTALL_KEY}" "InstallLocation"
        StrCpy $R7 "CurrentUser"
    ${Else}
        ReadRegStr $R8 HKLM "${UNINSTALL_KEY}" "InstallLocation"
        StrCpy $R7 "AllUsers"
    ${EndIf}
    ${If} $R8 == ""
    ${OrIfNot} ${FileExists} "$R8\uninstall.exe"
        Return
    ${EndIf}
    ${If} ${Silent}
        !insertmacro LOG_LINE "${PRODUCT} ${VERSION}: also installed in $R8 ($R7); both stay."
        Return
    ${EndIf}
    ${If} $R7 == "AllUsers"
        MessageBox MB_YESNO|MB_ICONQUESTION "$(OTHER_ALL_USERS)" IDYES +2
            Return
        UserInfo::GetAccountType
        Pop $0
        ${If} $0 != "Admin"
            MessageBox MB_OK|MB_ICONINFORMATION "$(OTHER_NO_RIGHTS)"
            Return
        ${EndIf}
    ${Else}
        MessageBox MB_YESNO|MB_ICONQUESTION "$(OTHER_CURRENT_USER)" IDYES +2
            Return
    ${EndIf}
    StrCpy $R9 $R8
    !insertmacro RUN_OLD_UNINSTALLER
FunctionEnd

Function .onInit
    !insertmacro MULTIUSER_INIT
    Call WaitForPrograms
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/AddToPath" $R1
    ${IfNot} ${Errors}
        SectionSetFlags ${SectionPath} ${SF_SELECTED}
    ${EndIf}
FunctionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} "$(DESC_PROGRAM)"
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionPath} "$(DESC_PATH)"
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
