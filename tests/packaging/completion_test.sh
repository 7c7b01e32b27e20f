#!/usr/bin/env bash
# The bash completion of tarvel, driven as bash drives it on Tab: commands and
# options (every one that 'tarvel --help' lists), port names and snapshot ids
# from the program's own listings, and .tvl files.
set -uo pipefail
# Nothing here reads the terminal; a test run in the background must not stop on it.
exec </dev/null
tarvel=$1
completion=$2
source "$(dirname "$0")/help_listing.sh"

source /usr/share/bash-completion/bash_completion
source "$completion"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A stand-in whose listings are known; the real program answers --help.
cat >"$work/tarvel" <<STANDIN
#!/usr/bin/env bash
case "\$1 \$2" in
    "ports ") printf 'ttyS0\t16550A\nttyUSB3\tFTDI FT232R (0403:6001)\n' ;;
    "history ") printf '20261220T101502Z\t2026-12-20 11:15:02\tread\tttyUSB3\tsite.tvl\n20261220T101502Z-2\t2026-12-20 11:15:02\tsent\tttyUSB3\tsite.tvl\n' ;;
    *) exec "$tarvel" "\$@" ;;
esac
STANDIN
chmod +x "$work/tarvel"
mkdir -p "$work/files/sites"
touch "$work/files/a.tvl" "$work/files/b.txt" "$work/files/sheet.pdf" "$work/files/sheet.html"

failed=0

# Completes LINE (the cursor at its end) and prints the candidates, sorted.
complete_line() {
    # The stand-in is the word bash completes for.
    local line=$work/tarvel${1#tarvel}
    COMP_LINE=$line
    COMP_POINT=${#line}
    # Bash splits the line at COMP_WORDBREAKS, so history:ID arrives as three words.
    local spaced=${line//:/ : }
    read -ra COMP_WORDS <<<"$spaced"
    [[ $line == *" " || $line == *: ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _tarvel
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

expect() { # line, expected candidates (sorted, blank-separated)
    local got
    got=$(cd "$work/files" && complete_line "$1")
    if [ "$got" != "$2" ]; then
        printf 'completing "%s": expected [%s], got [%s]\n' "$1" "$2" "$got"
        failed=1
    fi
}

expect_among() { # line, word that must be among the candidates
    local got
    got=" $(cd "$work/files" && complete_line "$1") "
    if [[ $got != *" $2 "* ]]; then
        printf 'completing "%s": [%s] lacks %s\n' "$1" "$got" "$2"
        failed=1
    fi
}

expect "tarvel se" "send"
expect "tarvel --v" "--version"
expect "tarvel read --p" "--passes --port"
expect "tarvel read --passes " "10 11 12 13 14 15 16 2 3 4 5 6 7 8 9"
expect "tarvel emulate --noise " "bit burst byte"
expect "tarvel send --port " "auto ttyS0 ttyUSB3"
expect "tarvel check --port ttyU" "ttyUSB3"
expect "tarvel show " "a.tvl sites"
expect "tarvel send a.tvl --port ttyUSB3 --trace " "a.tvl sites"
expect "tarvel read --port auto --output " "a.tvl sites"
expect "tarvel sheet a.tvl --output " "sheet.html sheet.pdf sites"
expect "tarvel history " "path show"
expect "tarvel history show " "20261220T101502Z 20261220T101502Z-2"
expect "tarvel diff a.tvl history:" "20261220T101502Z 20261220T101502Z-2"
expect "tarvel diff his" "history:"
expect "tarvel emulate --memory " "a.tvl b.txt sheet.html sheet.pdf sites"

# The completion offers exactly the commands tarvel lists, no more.
expect "tarvel " "$(tarvel_commands "$tarvel" | sort | tr '\n' ' ' | sed 's/ $//')"
for command in $(tarvel_commands "$tarvel"); do
    expect_among "tarvel " "$command"
    for option in $(tarvel_options "$tarvel" "$command"); do
        expect_among "tarvel $command --" "$option"
    done
done

[ $failed -eq 0 ] && echo "completion offers what tarvel takes"
exit $failed
