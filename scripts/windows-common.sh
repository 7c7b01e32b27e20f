# Sourced by the Windows scripts: the mingw-w64 toolchain, Wine, and the Qt build
# cached outside the source tree.
set -euo pipefail

TARVEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TARVEL_TOOLCHAIN=$TARVEL_ROOT/cmake/mingw-w64-x86_64.cmake
TARVEL_WINDOWS_CACHE=${TARVEL_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvel-windows}
TARVEL_WINDOWS_BUILD=${TARVEL_WINDOWS_BUILD:-$TARVEL_ROOT/build-windows}
TARVEL_JOBS=${TARVEL_JOBS:-10}
TARVEL_QT=$TARVEL_WINDOWS_CACHE/qt-6.4.2
MINGW_GCC_DIR=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
MINGW_LIB_DIR=/usr/x86_64-w64-mingw32/lib

windows_apt() {
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}

# Installs the cross compiler, Wine and Ninja, plus any packages named.
windows_install_missing() {
    local missing=() p
    for p in g++-mingw-w64-x86-64-posix wine wine64 ninja-build cmake nlohmann-json3-dev qt6-translations-l10n "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    windows_apt update -q
    windows_apt install -y -q --no-install-recommends "${missing[@]}"
}

# Header-only libraries from Debian, copied into a prefix of their own so that
# the cross build finds them without seeing the rest of /usr/include. Prints
# the CMake options that point to them.
windows_header_libraries() {
    local prefix=$1
    if [ ! -f "$prefix/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" ]; then
        mkdir -p "$prefix/include" "$prefix/share/cmake"
        cp -r /usr/include/nlohmann "$prefix/include/"
        cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
    fi
    echo "-Dnlohmann_json_DIR=$prefix/share/cmake/nlohmann_json"
}

# Runs a Windows program under Wine in a throw-away prefix (WINEPREFIX when set).
windows_wine_prefix() {
    if [ -z "${WINEPREFIX:-}" ]; then
        WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-wine.XXXXXX")
        export WINEPREFIX
        # shellcheck disable=SC2064
        trap "wineserver -k >/dev/null 2>&1 || true; rm -rf '$WINEPREFIX'" EXIT
    fi
    export WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64 WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
    # One server for the whole run: many programs starting at once would
    # otherwise race to start and stop it. Its helper processes start here,
    # away from the output pipes of the programs run later.
    wineserver -p
    wineboot -i >/dev/null 2>&1 </dev/null || true
}

# Adds a deb-src entry for bookworm main, copied from the URIs of apt's own deb
# entry, when apt has no source entry at all.
windows_ensure_deb_src() {
    local lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
    local existing=()
    local f
    for f in "${lists[@]}"; do [ -f "$f" ] && existing+=("$f"); done
    if grep -Eqs '^[[:space:]]*deb-src[[:space:]]|^[[:space:]]*Types:.*deb-src' "${existing[@]}"; then
        return 0
    fi
    local uri
    uri=$(awk '
        /^[[:space:]]*deb[[:space:]]/ && / bookworm / { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }
        /^Types:/ { deb = ($0 ~ /[[:space:]]deb([[:space:]]|$)/) }
        /^URIs:/ && deb { u = $2 }
        /^Suites:/ && deb && u != "" && $0 ~ /[[:space:]]bookworm([[:space:]]|$)/ { print u; exit }
        /^$/ { deb = 0; u = "" }
    ' "${existing[@]}")
    if [ -z "$uri" ]; then
        echo "build-windows: apt has no deb entry for bookworm to copy a deb-src entry from" >&2
        return 1
    fi
    echo "Adding a deb-src entry for bookworm main from $uri"
    local entry="Types: deb-src
URIs: $uri
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    if [ "$(id -u)" -eq 0 ]; then
        printf '%s\n' "$entry" >/etc/apt/sources.list.d/tarvel-deb-src.sources
    else
        printf '%s\n' "$entry" | sudo tee /etc/apt/sources.list.d/tarvel-deb-src.sources >/dev/null
    fi
    windows_apt update -q
}

# Qt 6.4.2 for mingw-w64: qtbase from Debian's source package, Qt SerialPort from
# the vendored upstream source. Each half is rebuilt only when its stamp is missing.
windows_build_qt() {
    local src=$TARVEL_WINDOWS_CACHE/src
    mkdir -p "$src"
    if [ ! -f "$TARVEL_QT/.qtbase-installed" ]; then
        local qtbase
        qtbase=$(find "$src" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' | head -n 1)
        if [ -z "$qtbase" ]; then
            windows_ensure_deb_src
            # Bookworm carries 6.4.2 only; the folder name below checks it.
            (cd "$src" && apt-get source qt6-base)
            qtbase=$(find "$src" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' | head -n 1)
        fi
        [ -n "$qtbase" ] || { echo "build-windows: no qt6-base 6.4.2 source found in $src" >&2; return 1; }
        echo "==== qtbase for mingw-w64 from $qtbase ===="
        if [ ! -f "$src/qtbase-build/build.ninja" ]; then
            cmake -G Ninja -S "$qtbase" -B "$src/qtbase-build" \
                -DCMAKE_TOOLCHAIN_FILE="$TARVEL_TOOLCHAIN" \
                -DCMAKE_INSTALL_PREFIX="$TARVEL_QT" \
                -DCMAKE_BUILD_TYPE=Release \
                -DQT_HOST_PATH=/usr \
                -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
                -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
                -DFEATURE_sql=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_dbus=OFF \
                -DFEATURE_tabletevent=OFF
        fi
        cmake --build "$src/qtbase-build" --parallel "$TARVEL_JOBS"
        cmake --install "$src/qtbase-build"
        touch "$TARVEL_QT/.qtbase-installed"
    fi
    if [ ! -f "$TARVEL_QT/.qtserialport-installed" ]; then
        echo "==== Qt SerialPort for mingw-w64 ===="
        rm -rf "$src/qtserialport-6.4.2"
        tar -xJf "$TARVEL_ROOT/packaging/windows/vendor/qtserialport-6.4.2.tar.xz" -C "$src"
        rm -rf "$src/qtserialport-build"
        "$TARVEL_QT/bin/qt-cmake" -G Ninja -S "$src/qtserialport-6.4.2" -B "$src/qtserialport-build"
        cmake --build "$src/qtserialport-build" --parallel "$TARVEL_JOBS"
        cmake --install "$src/qtserialport-build"
        touch "$TARVEL_QT/.qtserialport-installed"
    fi
}

# The certificate the programs and the setup are signed with: the company's,
# named by TARVEL_SIGN_CERTIFICATE (PKCS#12) with TARVEL_SIGN_PASSWORD or
# TARVEL_SIGN_PASSWORD_FILE, else a test certificate made here for this build,
# and then TARVEL_TEST_BUILD=ON marks the programs' version data as a test build.
windows_signing() {
    if [ -n "${TARVEL_SIGN_CERTIFICATE:-}" ]; then
        [ -f "$TARVEL_SIGN_CERTIFICATE" ] ||
            { echo "build-windows: no certificate at $TARVEL_SIGN_CERTIFICATE" >&2; return 1; }
        TARVEL_TEST_BUILD=OFF
        return 0
    fi
    local folder=$TARVEL_WINDOWS_BUILD/test-certificate
    rm -rf "$folder"
    mkdir -p "$folder"
    openssl req -x509 -newkey rsa:3072 -nodes -days 365 -keyout "$folder/key.pem" \
        -out "$folder/certificate.pem" -subj "/O=Kelvara/CN=Programmer for Tarvel test build" \
        -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=digitalSignature" 2>/dev/null
    openssl pkcs12 -export -inkey "$folder/key.pem" -in "$folder/certificate.pem" \
        -out "$folder/test.p12" -passout pass:test-build
    rm -f "$folder/key.pem"
    export TARVEL_SIGN_CERTIFICATE=$folder/test.p12 TARVEL_SIGN_PASSWORD=test-build
    unset TARVEL_SIGN_PASSWORD_FILE
    TARVEL_TEST_BUILD=ON
    echo "Signing with a test certificate made for this build ($folder/certificate.pem)"
}

# The folder of Debian's source of PACKAGE in the cache (its name matching
# PATTERN), fetched with apt-get source the first time. Output to stderr.
windows_debian_source() {
    local package=$1 pattern=$2 src=$TARVEL_WINDOWS_CACHE/src source
    mkdir -p "$src"
    source=$(find "$src" -maxdepth 1 -type d -name "$pattern" | head -n 1)
    if [ -z "$source" ]; then
        windows_ensure_deb_src >&2
        (cd "$src" && apt-get source "$package") >&2
        source=$(find "$src" -maxdepth 1 -type d -name "$pattern" | head -n 1)
    fi
    [ -n "$source" ] || { echo "build-windows: no $package source found in $src" >&2; return 1; }
    echo "$source"
}

# libzip for the support report: Debian's source built static for mingw-w64,
# cached beside Qt. Prints the configure option that names it; the build's
# own output goes to stderr.
windows_zip_library() {
    local prefix=$TARVEL_WINDOWS_CACHE/libzip src=$TARVEL_WINDOWS_CACHE/src
    if [ ! -f "$prefix/lib/libzip.a" ]; then
        windows_install_missing dpkg-dev libz-mingw-w64-dev >&2
        local source
        source=$(windows_debian_source libzip 'libzip-*') || return 1
        cmake -G Ninja -S "$source" -B "$src/libzip-build" \
            -DCMAKE_TOOLCHAIN_FILE="$TARVEL_TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
            -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_GNUTLS=OFF \
            -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF \
            -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF \
            -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF >&2
        cmake --build "$src/libzip-build" --parallel "$TARVEL_JOBS" >&2
        cmake --install "$src/libzip-build" >&2
    fi
    echo "-DTARVEL_LIBZIP_PREFIX=$prefix"
}

# libxlsxwriter for the office's workbooks: Debian's source, with
# packaging/windows/libxlsxwriter-mingw.patch (Unicode file names), built
# static for mingw-w64 with its own minizip and MD5, cached beside Qt. Prints
# the configure option that names it; the build's own output goes to stderr.
windows_xlsxwriter_library() {
    local prefix=$TARVEL_WINDOWS_CACHE/libxlsxwriter src=$TARVEL_WINDOWS_CACHE/src
    if [ ! -f "$prefix/lib/libxlsxwriter.a" ]; then
        windows_install_missing dpkg-dev patch libz-mingw-w64-dev >&2
        local source
        source=$(windows_debian_source libxlsxwriter 'libxlsxwriter-[0-9]*') || return 1
        if [ ! -f "$source/.tarvel-mingw-patched" ]; then
            patch -d "$source" -p1 --forward <"$TARVEL_ROOT/packaging/windows/libxlsxwriter-mingw.patch" >&2
            touch "$source/.tarvel-mingw-patched"
        fi
        cmake -G Ninja -S "$source" -B "$src/libxlsxwriter-build" \
            -DCMAKE_TOOLCHAIN_FILE="$TARVEL_TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
            -DUSE_SYSTEM_MINIZIP=OFF -DUSE_OPENSSL_MD5=OFF -DBUILD_TESTS=OFF \
            -DBUILD_EXAMPLES=OFF >&2
        cmake --build "$src/libxlsxwriter-build" --parallel "$TARVEL_JOBS" >&2
        cmake --install "$src/libxlsxwriter-build" >&2
        cp "$source/License.txt" "$prefix/License.txt"
    fi
    echo "-DTARVEL_XLSXWRITER_PREFIX=$prefix"
}

# tarvel-programmer.exe and tarvel.exe, with the Qt of the cache.
windows_build_programs() {
    local headers zip xlsx
    headers=$(windows_header_libraries "$TARVEL_WINDOWS_BUILD/headers")
    zip=$(windows_zip_library)
    xlsx=$(windows_xlsxwriter_library)
    if [ ! -f "$TARVEL_WINDOWS_BUILD/programs/build.ninja" ]; then
        # shellcheck disable=SC2086
        "$TARVEL_QT/bin/qt-cmake" -S "$TARVEL_ROOT" -B "$TARVEL_WINDOWS_BUILD/programs" -G Ninja \
            -DQT_CHAINLOAD_TOOLCHAIN_FILE="$TARVEL_TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
            -DTARVEL_BUILD_TESTS=OFF -DTARVEL_TEST_BUILD="${TARVEL_TEST_BUILD:-ON}" $headers $zip $xlsx
    else
        # shellcheck disable=SC2086
        cmake -DTARVEL_TEST_BUILD="${TARVEL_TEST_BUILD:-ON}" $zip $xlsx "$TARVEL_WINDOWS_BUILD/programs" >/dev/null
    fi
    cmake --build "$TARVEL_WINDOWS_BUILD/programs" --parallel "$TARVEL_JOBS" \
        --target tarvel-programmer tarvel
}

# The DLL names Windows itself provides, as far as the programs use them.
windows_is_system_dll() {
    case "${1,,}" in
        kernel32.dll | user32.dll | gdi32.dll | advapi32.dll | shell32.dll | ole32.dll | \
            oleaut32.dll | comdlg32.dll | winspool.drv | uuid.dll | msvcrt.dll | ws2_32.dll | \
            imm32.dll | winmm.dll | version.dll | netapi32.dll | userenv.dll | mpr.dll | \
            dwmapi.dll | uxtheme.dll | setupapi.dll | shlwapi.dll | d3d11.dll | dxgi.dll | \
            dwrite.dll | d2d1.dll | wtsapi32.dll | authz.dll | secur32.dll | crypt32.dll | \
            iphlpapi.dll | dnsapi.dll | ntdll.dll | comctl32.dll | cfgmgr32.dll | bcrypt.dll | \
            d3d9.dll | shcore.dll | normaliz.dll | dbghelp.dll | \
            api-ms-win-*) return 0 ;;
    esac
    return 1
}

# Fails when a program or DLL in the folder imports a DLL that is neither
# there nor Windows' own.
windows_check_imports() {
    local folder=$1 file dll missing=0
    while IFS= read -r -d '' file; do
        while read -r dll; do
            windows_is_system_dll "$dll" && continue
            if [ ! -f "$folder/$dll" ]; then
                echo "build-windows: ${file#"$folder"/} needs $dll, which is not in the package" >&2
                missing=1
            fi
        done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
    done < <(find "$folder" -type f \( -name '*.exe' -o -name '*.dll' \) -print0)
    return $missing
}

# The package folder, the portable zip and the setup program in dist/.
windows_package() {
    local version stage dist name
    version=$(sed -n 's/^project(TarvelProgrammer VERSION \([0-9.]*\).*/\1/p' "$TARVEL_ROOT/CMakeLists.txt")
    dist=$TARVEL_WINDOWS_BUILD/dist
    name=tarvel-programmer-$version-windows-x64
    stage=$dist/$name
    rm -rf "$stage"
    mkdir -p "$stage"

    local program
    for program in tarvel-programmer.exe tarvel.exe; do
        x86_64-w64-mingw32-strip -o "$stage/$program" "$TARVEL_WINDOWS_BUILD/programs/bin/$program"
        "$TARVEL_ROOT/scripts/windows-sign" "$stage/$program"
    done
    local from path folder source
    while read -r from path folder; do
        case "$from" in
            '' | '#'*) continue ;;
            qt) source=$TARVEL_QT/$path ;;
            gcc) source=$MINGW_GCC_DIR/$path ;;
            mingw) source=$MINGW_LIB_DIR/$path ;;
            qm) source=/usr/share/qt6/translations/$path ;;
            *) echo "build-windows: unknown source '$from' in dlls.txt" >&2; return 1 ;;
        esac
        mkdir -p "$stage/$folder"
        cp "$source" "$stage/$folder/"
    done <"$TARVEL_ROOT/packaging/windows/dlls.txt"
    windows_check_imports "$stage"

    mkdir -p "$stage/licenses"
    cp "$TARVEL_ROOT/LICENSE" "$stage/licenses/tarvel-programmer-GPL-3.0.txt"
    tar -xJf "$TARVEL_ROOT/packaging/windows/vendor/qtserialport-6.4.2.tar.xz" -O \
        qtserialport-6.4.2/LICENSES/LGPL-3.0-only.txt >"$stage/licenses/Qt-LGPL-3.0.txt"
    cp /usr/share/common-licenses/GPL-3 "$stage/licenses/gcc-runtime-GPL-3.0.txt"
    cp "$TARVEL_WINDOWS_CACHE/libxlsxwriter/License.txt" "$stage/licenses/libxlsxwriter.txt"
    cat >"$stage/licenses/README.txt" <<'TEXT'
Programmer for Tarvel is free software under the GNU General Public License,
version 3 (tarvel-programmer-GPL-3.0.txt). It uses Qt 6.4.2 (Qt6*.dll and the
plugins in platforms/) under the GNU Lesser General Public License,
version 3 (Qt-LGPL-3.0.txt), and the runtime libraries of GCC and mingw-w64
(libstdc++, libgcc_s, libssp: GPL 3 with the GCC Runtime Library Exception;
libwinpthread: MIT-style licence of the mingw-w64 project). The programs
carry libxlsxwriter, which writes the Excel workbooks, with its minizip, MD5
and tmpfileplus parts (libxlsxwriter.txt: FreeBSD licence, zlib licence,
public domain and Mozilla Public License 2.0; the source is Debian's
libxlsxwriter 1.1.4).
TEXT

    # The zip's programs keep their settings in this file and their history and
    # site library in data\ beside them; the setup does not install it.
    printf '%s\r\n' \
        "; The settings of this portable copy of Programmer for Tarvel; its history and" \
        "; site library are in the folder data beside it. Without this file the programs" \
        "; keep them as an installed copy does, in the registry and the user's profile." \
        >"$stage/tarvel-programmer.ini"

    echo "==== $name.zip ===="
    rm -f "$dist/$name.zip"
    (cd "$dist" && zip -q -r -X "$name.zip" "$name")

    echo "==== $name-setup.exe ===="
    local files=$dist/install-files.nsh unfiles=$dist/uninstall-files.nsh relative
    : >"$files"
    : >"$unfiles"
    while IFS= read -r -d '' path; do
        relative=${path#"$stage"/}
        folder=$(dirname "$relative")
        [ "$folder" = . ] && folder= || folder=\\${folder//\//\\}
        printf 'SetOutPath "$INSTDIR%s"\nFile "%s"\n' "$folder" "$path" >>"$files"
        printf 'Delete "$INSTDIR\\%s"\n' "${relative//\//\\}" >>"$unfiles"
    done < <(find "$stage" -type f ! -name tarvel-programmer.ini -print0 | sort -z)
    while IFS= read -r -d '' folder; do
        relative=${folder#"$stage"/}
        printf 'RMDir "$INSTDIR\\%s"\n' "${relative//\//\\}" >>"$unfiles"
    done < <(find "$stage" -mindepth 1 -type d -print0 | sort -rz)
    # The uninstaller and the setup are signed as makensis writes them.
    makensis -V2 -WX -DVERSION="$version" -DOUTFILE="$dist/$name-setup.exe" \
        -DSIGN="$TARVEL_ROOT/scripts/windows-sign" \
        -DFILES="$files" -DUNFILES="$unfiles" -DLICENSEFILE="$TARVEL_ROOT/LICENSE" \
        -DICONFILE="$TARVEL_WINDOWS_BUILD/programs/packaging/windows/tarvel-programmer.ico" \
        "$TARVEL_ROOT/packaging/windows/tarvel-programmer.nsi"
    ls -l "$dist/$name.zip" "$dist/$name-setup.exe"
}

# Under xvfb-run, Wine 8 fails to create the windows of the first program that
# shows any on a new display ("CreateWindowEx failed") while it starts its
# desktop there: a throw-away program takes that turn first.
# Until then the desktop also tells the default screen of 1024 x 768, not the
# display's: the turn lasts until a second throw-away program shows its window.
windows_wake_desktop() {
    local attempt notepad shown
    for attempt in 1 2 3; do
        wine notepad >/dev/null 2>&1 &
        notepad=$!
        shown=
        for _ in $(seq 20); do
            shown=$(xdotool search --onlyvisible --name "Notepad" 2>/dev/null | head -n 1 || true)
            [ -n "$shown" ] && break
            sleep 0.5
        done
        wine taskkill /f /im notepad.exe >/dev/null 2>&1 || true
        kill "$notepad" 2>/dev/null || true
        wait "$notepad" 2>/dev/null || true
        [ -n "$shown" ] && [ "$attempt" -gt 1 ] && return 0
    done
    return 0
}
