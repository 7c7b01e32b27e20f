# Sourced by the start and test scripts: installs the Debian packages the build
# needs when they are missing, then configures and builds into build/.
set -euo pipefail

TARVEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TARVEL_BUILD=${TARVEL_BUILD:-$TARVEL_ROOT/build}

tarvel_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev libgl-dev
    libgtest-dev libgmock-dev
    nlohmann-json3-dev libicu-dev libzip-dev libxlsxwriter-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3
    clang clang-format libclang-rt-14-dev
    fonts-dejavu-core poppler-utils
    dpkg-dev lintian desktop-file-utils appstream libxml2-utils shared-mime-info
    bash-completion man-db
)

tarvel_install_missing() {
    local missing=()
    local p
    for p in "${tarvel_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Extra configure options (sanitizers, fuzzing) come in TARVEL_CMAKE_ARGS; the
# first run configures, later runs rebuild what changed.
tarvel_build() {
    if [ ! -f "$TARVEL_BUILD/build.ninja" ]; then
        # shellcheck disable=SC2086
        cmake -S "$TARVEL_ROOT" -B "$TARVEL_BUILD" -G Ninja ${TARVEL_CMAKE_ARGS:-}
    fi
    cmake --build "$TARVEL_BUILD" --parallel
}
