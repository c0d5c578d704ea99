#!/usr/bin/env bash
# installed_game_test.sh CMAKE BUILD_DIR: installs the build into a temporary prefix, checks what a
# desktop needs to list the game, and starts the installed game headless to the title screen with
# no --assets: it must find its assets under the prefix, and for a window its window part.
set -euo pipefail
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

id=org.quorp.Quorp
for file in bin/quorp bin/quorp-pack bin/quorp-save libexec/quorp/quorp-art libexec/quorp/quorp-letters \
    libexec/quorp/quorp-sounds share/quorp/assets/settings.xml share/quorp/assets/pack \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
    share/icons/hicolor/256x256/apps/$id.png lib/quorp/quorp-desktop.so; do
    [ -e "$prefix/$file" ] || { echo "FAIL: the install has no $file"; exit 1; }
done
# What the build keeps for itself (its rules, the content stamps) stays out of the assets.
if leftover=$(find "$prefix/share/quorp/assets" -name CMakeFiles -o -name Makefile -o -name '*.cmake' \
    -o -name '*.stamp' | head -1) && [ -n "$leftover" ]; then
    echo "FAIL: the installed assets hold a build file: $leftover"
    exit 1
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$id.desktop"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
fi

# The first start asks about personalised ads; refusing leads to the title.
printf '%s\n' start "wait-for message max 1" "frames 1" "tap NoRGPD" "wait-for screen Title max 1" \
    'expect screens ["Background","Title"]' |
    "$prefix/bin/quorp" --headless --script - --data-dir "$prefix/data" --lang en
# A run for a window finds the window part of the game under the prefix: without a display, the
# display is what it misses.
if env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quorp" --data-dir "$prefix/data" 2>"$prefix/window.err"; then
    echo "FAIL: a run for a window without a display succeeded"
    exit 1
fi
grep -q "no display" "$prefix/window.err" || { echo "FAIL: the installed game says: $(cat "$prefix/window.err")"; exit 1; }
echo "installed game: started from $prefix to the title"
