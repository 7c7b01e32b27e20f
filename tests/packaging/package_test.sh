#!/usr/bin/env bash
# Builds the Debian package from the build folder into a folder of its own and
# checks what it holds: the programs with their manual pages, completion, MIME
# type, AppStream data, desktop entry, icon, copyright and changelog, and an
# extended description; its install and removal scripts tell a running udev
# of the cable rule and pass where none runs; lintian, where it is installed,
# reports no error.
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

# The maintainer scripts against a udevadm that records what it is asked:
# where udevd answers, the rules are reloaded and the USB ttys triggered;
# where it does not, or udevadm is missing or fails, nothing stops the install.
dpkg-deb -e "$deb" "$work/control"
mkdir -p "$work/fake" "$work/none"
cat >"$work/fake/udevadm" <<'FAKE'
#!/bin/sh
echo "$*" >>"$UDEVADM_LOG"
case "$*" in
"control --ping") exit "$UDEVADM_PING" ;;
*) exit "$UDEVADM_EXIT" ;;
esac
FAKE
chmod +x "$work/fake/udevadm"
trigger="trigger --action=change --subsystem-match=tty --property-match=ID_BUS=usb"
told="control --ping|control --reload-rules|$trigger"
# script, argument, PATH, ping's exit, the other calls' exit, the calls expected
while IFS=';' read -r script argument path ping other expected; do
    log=$work/udevadm.log
    : >"$log"
    status=0
    env -i PATH="$work/$path" UDEVADM_LOG="$log" UDEVADM_PING="$ping" UDEVADM_EXIT="$other" \
        /bin/sh "$work/control/$script" "$argument" || status=$?
    calls=$(paste -sd'|' "$log")
    if [ $status -ne 0 ] || [ "$calls" != "$expected" ]; then
        echo "$script $argument (udevadm in $path, ping $ping, others $other): exit $status, asked '$calls', expected '$expected'"
        failed=1
    fi
done <<CASES
postinst;configure;fake;0;0;$told
postinst;configure;fake;0;1;$told
postinst;configure;fake;1;0;control --ping
postinst;configure;none;0;0;
postinst;abort-upgrade;fake;0;0;
postrm;remove;fake;0;0;$told
postrm;purge;fake;0;1;$told
postrm;remove;fake;1;0;control --ping
postrm;remove;none;0;0;
postrm;upgrade;fake;0;0;
CASES
for script in postinst postrm; do
    [ -x "$work/control/$script" ] || { echo "the package's $script is not executable"; failed=1; }
done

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
