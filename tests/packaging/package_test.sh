#!/usr/bin/env bash
# Builds the Debian package from the build folder into a folder of its own and
# checks what it holds: the programs with their manual pages, completion, MIME
# type, AppStream data, desktop entry, icon, copyright and changelog, and an
# extended description; lintian, where it is installed, reports no error.
set -euo pipefail
# Nothing here reads the terminal; a test run in the background must not stop on it.
exec </dev/null
build=$1
lint=${2:-lint}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/*.deb)
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/files"

failed=0
for path in \
    /usr/bin/tarvel \
    /usr/bin/tarvel-programmer \
    /usr/share/man/man1/tarvel.1.gz \
    /usr/share/man/man1/tarvel-programmer.1.gz \
    /usr/share/bash-completion/completions/tarvel \
    /usr/lib/udev/rules.d/70-tarvel-cable.rules \
    /usr/share/mime/packages/tarvel-programmer.xml \
    /usr/share/metainfo/invalid.kelvara.TarvelProgrammer.metainfo.xml \
    /usr/share/applications/tarvel-programmer.desktop \
    /usr/share/icons/hicolor/scalable/apps/tarvel-programmer.svg \
    /usr/share/doc/tarvel-programmer/copyright \
    /usr/share/doc/tarvel-programmer/changelog.gz; do
    if ! grep -qxF "$path" "$work/files"; then
        echo "the package lacks $path"
        failed=1
    fi
done

# Compressed as Debian wants: best compression, no name or time in the header.
dpkg-deb -x "$deb" "$work/root"
for gz in "$work"/root/usr/share/man/man1/*.gz "$work/root/usr/share/doc/tarvel-programmer/changelog.gz"; do
    if ! gzip -t "$gz" || [ "$(od -An -tu1 -j4 -N4 "$gz" | tr -s ' ')" != " 0 0 0 0" ]; then
        echo "$(basename "$gz") is not compressed with gzip -9n"
        failed=1
    fi
done

description=$(dpkg-deb -f "$deb" Description)
if [ "$(printf '%s\n' "$description" | wc -l)" -lt 3 ]; then
    printf 'the package has no extended description:\n%s\n' "$description"
    failed=1
fi

if [ "$lint" = lint ] && command -v lintian >/dev/null; then
    lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 || true
    if grep -q '^E:' "$work/lintian.log"; then
        echo "lintian reports errors:"
        grep '^E:' "$work/lintian.log"
        failed=1
    fi
    grep '^[WIN]:' "$work/lintian.log" || true
fi

[ $failed -eq 0 ] && echo "package holds $(wc -l <"$work/files") entries, all expected ones among them"
exit $failed
