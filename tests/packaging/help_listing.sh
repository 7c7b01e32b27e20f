# Sourced by the packaging tests: what 'tarvel --help' and 'tarvel COMMAND
# --help' list, so that the manual page and the completion can be held to it.

# The commands under "Commands:" in 'tarvel --help'.
tarvel_commands() {
    "$1" --help | awk '/^Commands:/ { listing = 1; next } listing && /^$/ { exit } listing { print $1 }'
}

# The long options of 'tarvel COMMAND --help', without --help itself.
tarvel_options() {
    "$1" "$2" --help | grep -oE '^ +(-[a-zA-Z], )?--[a-z][a-z-]*' | grep -oE -- '--[a-z-]+$' |
        grep -vx -- '--help' || true
}
