#!/usr/bin/env bash
# headless_libraries_test.sh QUORP ASSETS: a headless run of the game loads none of the desktop's
# libraries (SDL2 and its image, font and sound libraries, libnotify), as the dynamic loader lists
# what it loads (LD_DEBUG=files, dlopen included); a run for a window loads the window part of the
# game and SDL; and without the window part beside it, the game says so.
set -euo pipefail
quorp=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf "%s\n" start "frames 2" |
    LD_DEBUG=files LD_DEBUG_OUTPUT="$work/headless" "$quorp" --headless --script - --assets "$assets" \
        --data-dir "$work/data" --lang en >/dev/null
loaded=$(cat "$work"/headless.*)
grep -q 'file=libpugixml' <<<"$loaded" || fail "the loader's list of the headless run is not there"
for library in libSDL2-2.0 libSDL2_image libSDL2_ttf libSDL2_mixer libnotify quorp-desktop; do
    if grep -q "file=[^ ]*$library" <<<"$loaded"; then
        fail "the headless run loads $library: $(grep -m1 "file=[^ ]*$library" <<<"$loaded")"
    fi
done

# Without a display the window cannot open, once the window part and SDL are loaded.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=files LD_DEBUG_OUTPUT="$work/window" "$quorp" --assets "$assets" \
    --data-dir "$work/data" 2>"$work/window.err" || status=$?
[ "$status" = 1 ] || fail "a run for a window without a display ends with $status, not 1"
grep -q "no display" "$work/window.err" || fail "a run for a window without a display says: $(cat "$work/window.err")"
loaded=$(cat "$work"/window.*)
for library in quorp-desktop.so libSDL2-2.0; do
    grep -q "file=[^ ]*$library" <<<"$loaded" || fail "a run for a window does not load $library"
done

# The game alone, without its window part: headless it plays, for a window it says what is missing.
mkdir "$work/alone"
cp "$quorp" "$work/alone/quorp"
printf "%s\n" start "frames 2" |
    "$work/alone/quorp" --headless --script - --assets "$assets" --data-dir "$work/data" --lang en >/dev/null
status=0
"$work/alone/quorp" --assets "$assets" --data-dir "$work/data" 2>"$work/alone.err" || status=$?
[ "$status" = 1 ] || fail "a run for a window without quorp-desktop.so ends with $status, not 1"
grep -q "the window part of the game, quorp-desktop.so, is missing (looked for $work/alone/quorp-desktop.so" \
    "$work/alone.err" || fail "without quorp-desktop.so the game says: $(cat "$work/alone.err")"
echo "headless: none of the desktop's libraries; a window: quorp-desktop.so and SDL"
