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
    for p in g++-mingw-w64-x86-64-posix wine wine64 ninja-build cmake nlohmann-json3-dev "$@"; do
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
            (cd "$src" && apt-get source qt6-base=6.4.2\*) || (cd "$src" && apt-get source qt6-base)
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
