#!/usr/bin/env bash
# The manual pages render without a warning, tarvel(1) describes every
# command and option that 'tarvel --help' lists, and tarvel-programmer(1)
# every option of 'tarvel-programmer --help'.
set -euo pipefail
# Nothing here reads the terminal; a test run in the background must not stop on it.
exec </dev/null
tarvel=$1
pages=$2
window=$3
source "$(dirname "$0")/help_listing.sh"
failed=0

for page in tarvel.1 tarvel-programmer.1; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$pages/$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        printf '%s renders with warnings:\n%s\n' "$page" "$warnings"
        failed=1
    fi
done

# The description of one command: from its ".TP" / ".B tarvel COMMAND" heading
# to the next command's heading or the next section.
command_section() {
    awk -v command="$2" '
        /^\.SH/ { if (inside) exit }
        previous == ".TP" && /^\.B tarvel / { if (inside) exit; if ($3 == command) inside = 1 }
        inside { print }
        { previous = $0 }' "$1"
}

page=$pages/tarvel.1
commands=$(tarvel_commands "$tarvel")
[ -n "$commands" ] || { echo "no commands found in 'tarvel --help'"; exit 1; }
for command in $commands; do
    section=$(command_section "$page" "$command")
    if [ -z "$section" ]; then
        echo "tarvel.1 does not describe the command '$command'"
        failed=1
        continue
    fi
    for option in $(tarvel_options "$tarvel" "$command"); do
        if ! grep -qF -- "${option//-/\\-}" <<<"$section"; then
            echo "tarvel.1 does not describe '$command $option' under '$command'"
            failed=1
        fi
    done
done
for option in $("$window" --help | grep -oE '^ +(-[a-zA-Z], )?--[a-z][a-z-]*' | grep -oE -- '--[a-z-]+$'); do
    if ! grep -qF -- "${option//-/\\-}" "$pages/tarvel-programmer.1"; then
        echo "tarvel-programmer.1 does not describe '$option'"
        failed=1
    fi
done

[ $failed -eq 0 ] && echo "manual pages cover $(echo $commands | wc -w) commands"
exit $failed
