#!/usr/bin/env bash
# own_photos_played_test.sh QUORP_PACK QUORP ASSETS EXAMPLE_FOLDER SCRIPT: makes the example quiz of own
# photos (pictures of several sizes and formats) into a pack with `quorp-pack make`, then plays it to its
# last level with `quorp --pack` through the driver's SCRIPT; the progress lands in the pack's own folder
# of the data folder, and no default save is made beside it.
set -euo pipefail
quorp_pack=$1 quorp=$2 assets=$3 example=$4 script=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$quorp_pack" make --pictures "$example" --words "$example/words.tsv" --out "$work/own-photos" \
    >"$work/made.txt" 2>"$work/make.log" || { cat "$work/make.log"; exit 1; }
grep -qx "spe 1: banane / banana / banane / plátano / banana / banana" "$work/made.txt"

"$quorp" --headless --pack "$work/own-photos" --assets "$assets" --data-dir "$work/data" --script "$script" \
    --lang en --seed 1 >/dev/null

test -f "$work/data/packs/own-photos/Zorvalinthas.dat"
if [ -e "$work/data/Zorvalinthas.dat" ]; then
    echo "FAIL: the own pack's run made a default save"
    exit 1
fi
