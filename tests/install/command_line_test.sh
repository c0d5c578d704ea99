#!/usr/bin/env bash
# command_line_test.sh VERSION EXECUTABLE...: each executable prints its usage on --help (exit 0) and,
# for an option it does not know, prints the usage as the error (exit 2); quorp tells its version.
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

[ "$failures" -eq 0 ] && echo "command line: $# executables answer --help and refuse unknown options"
exit $((failures > 0))
