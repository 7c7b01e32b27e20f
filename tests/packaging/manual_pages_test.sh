#!/usr/bin/env bash
# The manual pages render without a warning, and tarvel(1) describes every
# command and option that 'tarvel --help' lists.
set -euo pipefail
tarvel=$1
pages=$2
source "$(dirname "$0")/help_listing.sh"
failed=0

for page in tarvel.1 tarvel-programmer.1; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$pages/$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        printf '%s renders with warnings:\n%s\n' "$page" "$warnings"
        failed=1
    fi
done

page=$pages/tarvel.1
commands=$(tarvel_commands "$tarvel")
[ -n "$commands" ] || { echo "no commands found in 'tarvel --help'"; exit 1; }
for command in $commands; do
    if ! grep -qE "^\.B tarvel $command( |$)" "$page"; then
        echo "tarvel.1 does not describe the command '$command'"
        failed=1
    fi
    for option in $(tarvel_options "$tarvel" "$command"); do
        if ! grep -qF -- "${option//-/\\-}" "$page"; then
            echo "tarvel.1 does not describe '$command $option'"
            failed=1
        fi
    done
done
[ $failed -eq 0 ] && echo "manual pages cover $(echo $commands | wc -w) commands"
exit $failed
