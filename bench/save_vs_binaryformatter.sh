#!/usr/bin/env bash
# Save write and save read of a full record: the game's codec (Google Benchmark), its direct path
# and its general path through a document, against Mono's BinaryFormatter serializing and
# deserializing the same record, with the ratios.
# Usage: bench/save_vs_binaryformatter.sh [BUILD_DIR]   (default build-bench, a Release build)
# QUORP_JOBS caps the build's parallel jobs.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$repo/build-bench}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

command -v mcs >/dev/null && command -v mono >/dev/null || { echo "needs mcs and mono (scripts/setup)" >&2; exit 1; }
if ! { cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORP_TESTS=OFF &&
    cmake --build "$build" --target bench_save_codec -j"${QUORP_JOBS:-$(nproc)}"; } >"$work/build.log" 2>&1; then
    cat "$work/build.log" >&2
    exit 1
fi

"$build/bench/bench_save_codec" --write-record "$work/record.dat"
"$build/bench/bench_save_codec" --benchmark_min_time=1 --benchmark_format=csv 2>/dev/null >"$work/game.csv"
mcs -nologo -optimize+ -out:"$work/bf.exe" "$repo/bench/save_binaryformatter.cs" "$repo/tests/conformance/DataGame.cs"
mono "$work/bf.exe" "$work/record.dat" 5000 >"$work/mono.txt"

# Google Benchmark CSV: name,iterations,real_time,cpu_time,time_unit,...
game_ns() { awk -F, -v name="\"$1\"" '$1 == name { t = $3; u = $5; gsub(/"/, "", u);
    print (u == "us" ? t * 1000 : u == "ms" ? t * 1e6 : t) }' "$work/game.csv"; }
mono_ns() { awk -v key="$1" '$1 == key { print $2 }' "$work/mono.txt"; }
write_ns="$(game_ns BM_SaveWrite)"
read_ns="$(game_ns BM_SaveRead)"
write_general_ns="$(game_ns BM_SaveWriteGeneral)"
read_general_ns="$(game_ns BM_SaveReadGeneral)"
serialize_ns="$(mono_ns serialize_ns)"
deserialize_ns="$(mono_ns deserialize_ns)"
echo "record: $(stat -c %s "$work/record.dat") bytes"
awk -v w="$write_ns" -v r="$read_ns" -v wg="$write_general_ns" -v rg="$read_general_ns" \
    -v s="$serialize_ns" -v d="$deserialize_ns" 'BEGIN {
    printf "write direct:  game %8.2f us, BinaryFormatter.Serialize   %8.1f us, %7.1fx faster\n", w / 1000, s / 1000, s / w
    printf "write general: game %8.2f us, BinaryFormatter.Serialize   %8.1f us, %7.1fx faster\n", wg / 1000, s / 1000, s / wg
    printf "read direct:   game %8.2f us, BinaryFormatter.Deserialize %8.1f us, %7.1fx faster\n", r / 1000, d / 1000, d / r
    printf "read general:  game %8.2f us, BinaryFormatter.Deserialize %8.1f us, %7.1fx faster\n", rg / 1000, d / 1000, d / rg
}'
