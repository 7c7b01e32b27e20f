#!/usr/bin/env bash
# The MIME type of configuration files: well-formed XML that the shared MIME
# database takes without a complaint, giving *.tvl its type, icon and parent.
set -euo pipefail
# Nothing here reads the terminal; a test run in the background must not stop on it.
exec </dev/null
xml=$1
source_name=${2:-tarvel-programmer.xml}

xmllint --noout "$xml"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$xml" "$work/mime/packages/$source_name"
complaints=$(XDG_DATA_HOME=$work XDG_DATA_DIRS=$work update-mime-database "$work/mime" 2>&1 >/dev/null)
if [ -n "$complaints" ]; then
    printf 'update-mime-database complained:\n%s\n' "$complaints"
    exit 1
fi

expect() { # file, exact line
    if ! grep -qxF -- "$2" "$work/mime/$1"; then
        printf 'mime/%s lacks the line "%s"; it holds:\n' "$1" "$2"
        cat "$work/mime/$1"
        exit 1
    fi
}
expect globs2 '50:application/x-tarvel-configuration:*.tvl'
expect icons 'application/x-tarvel-configuration:tarvel-programmer'
expect subclasses 'application/x-tarvel-configuration text/plain'
grep -q '<comment>[^<]' "$work/mime/application/x-tarvel-configuration.xml" ||
    { echo "the type has no comment"; exit 1; }
echo "MIME type registers *.tvl"
