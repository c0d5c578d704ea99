#!/usr/bin/env bash
# command_line_test.sh VERSION EXECUTABLE...: each executable prints its usage on --help (exit 0) and,
# for an option it does not know or a bad value, prints the usage as the error (exit 2); quorp tells
# its version.
set -uo pipefail
version=$1
shift
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for program in "$@"; do
    name=$(basename "$program")
    "$program" --help >"$out" 2>"$err"
    status=$?
    [ "$status" -eq 0 ] || fail "$name --help exits $status"
    grep -q "^usage: $name" "$out" || fail "$name --help prints no usage: $(cat "$out" "$err")"

    "$program" --no-such-option >"$out" 2>"$err"
    status=$?
    [ "$status" -eq 2 ] || fail "$name --no-such-option exits $status"
    grep -q "usage: $name" "$err" || fail "$name --no-such-option prints no usage: $(cat "$err")"
    [ ! -s "$out" ] || fail "$name --no-such-option writes to standard output: $(cat "$out")"

    if [ "$name" = quorp ]; then
        shown=$("$program" --version)
        [ "$shown" = "quorp $version" ] || fail "quorp --version prints '$shown', not 'quorp $version'"
    fi
done

# A bad value or a missing argument ends with 2 and the usage on standard error, before any work.
path_of() {
    for candidate in "${programs[@]}"; do
        [ "$(basename "$candidate")" = "$1" ] && echo "$candidate"
    done
}
refuses() {
    local name=$1
    shift
    local program
    program=$(path_of "$name")
    [ -n "$program" ] || return 0
    "$program" "$@" >"$out" 2>"$err"
    status=$?
    [ "$status" -eq 2 ] || fail "$name $* exits $status"
    grep -q "usage: $name" "$err" || fail "$name $* prints no usage: $(cat "$err")"
}
programs=("$@")
refuses quorp --seed x
refuses quorp --ads-fail-rate 2
refuses quorp --headless
refuses quorp --script s.txt
refuses quorp-pack
refuses quorp-pack frobnicate
refuses quorp-pack build --out /nonexistent/pack --jobs 0
refuses quorp-pack check
refuses quorp-pack make --pictures photos --words words.tsv
refuses quorp-save
refuses quorp-save dump
refuses quorp-save check save.dat --version x
refuses quorp-bot --steps 0
refuses quorp-bot --lang xx
refuses quorp-sounds
refuses quorp-letters --font f.ttf
refuses quorp-art --sheet s.png
refuses kill_harness --game g --assets a --script s --kills 0

[ "$failures" -eq 0 ] && echo "command line: $# executables answer --help and refuse unknown options"
exit $((failures > 0))
