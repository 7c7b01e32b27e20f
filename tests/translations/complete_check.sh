#!/usr/bin/env bash
# Every message of the window, as lupdate finds it in the sources now, is
# translated in every language: copies of translations/*.ts are brought up to
# the sources and lrelease must report no unfinished message in any of them.
# Fix: scripts/update-translations, then translate what it leaves unfinished.
set -euo pipefail
exec </dev/null
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/tarvel_*.ts "$work/"
TARVEL_TS_DIR=$work "$root/scripts/update-translations" >/dev/null 2>&1
failed=0
for ts in "$work"/tarvel_*.ts; do
    language=$(basename "$ts" .ts)
    report=$(/usr/lib/qt6/bin/lrelease "$ts" -qm "$work/$language.qm" 2>&1)
    summary=$(grep -Eo 'Generated [0-9]+ translation\(s\) \([0-9]+ finished and [0-9]+ unfinished\)' <<<"$report" || true)
    unfinished=$(grep -Eo '[0-9]+ unfinished' <<<"$summary" | grep -Eo '^[0-9]+' || echo missing)
    echo "$language: $summary"
    if [ "$unfinished" != 0 ]; then
        failed=1
        python3 - "$ts" <<'LIST'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        t = message.find("translation")
        if t is not None and t.get("type") == "unfinished":
            print(f"  unfinished: {context.findtext('name')}: {message.findtext('source')!r}")
LIST
    fi
done
[ "$failed" -eq 0 ] && echo "translations_complete: every message is translated in every language"
exit "$failed"
