#!/usr/bin/env bash
# The CPU a still game uses, under Xvfb with Mesa's software OpenGL as the desktop tests run: the
# game on the title at rest, the game on the puzzle screen waiting for a key, and a bare SDL loop
# that clears and presents at 60 frames a second, each over 10 s, in % of one core (every thread of
# the process). The goal for the still game is 3 % at most.
# Usage: bench/idle_cpu.sh [BUILD_DIR]   (default build, which holds the assets)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$repo/build}"
seconds=10
command -v Xvfb >/dev/null || { echo "needs Xvfb (scripts/setup)" >&2; exit 1; }
cmake --build "$build" --target quorp bench_game_on_the_puzzle bench_bare_sdl_loop -j"${QUORP_JOBS:-4}" >/dev/null

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 540x960x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1

# utime + stime of the whole process, in clock ticks.
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
# The process's CPU over $seconds from now, in % of one core.
cpu_of() {
    local before after
    before="$(ticks "$1")"
    sleep "$seconds"
    after="$(ticks "$1")"
    awk -v b="$before" -v a="$after" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
        'BEGIN { printf "%.1f", (a - b) * 100 / hz / s }'
}
# Ends a run as closing its window would.
finish() {
    kill -TERM "$1"
    wait "$1" || true
}
# A data folder whose player has answered the first start's question: the game opens on the title.
answered() {
    mkdir -p "$work/$1"
    echo "HasPlayed=1" >"$work/$1/prefs.txt"
    echo "$work/$1"
}

title_data="$(answered title)"
"$build/quorp" --data-dir "$title_data" >"$work/title.log" 2>&1 &
title=$!
pids+=($title)
sleep 3  # the start and the title's fade
title_cpu="$(cpu_of "$title")"
finish "$title"

puzzle_data="$(answered puzzle)"
mkfifo "$work/puzzle.out"
"$build/bench/bench_game_on_the_puzzle" "$build/assets" "$puzzle_data" >"$work/puzzle.out" 2>"$work/puzzle.log" &
puzzle=$!
pids+=($puzzle)
exec 4<"$work/puzzle.out"
if ! read -r -t 60 line <&4 || [ "$line" != "at rest" ]; then
    echo "the game did not come to rest on the puzzle screen:" >&2
    cat "$work/puzzle.log" >&2
    exit 1
fi
puzzle_cpu="$(cpu_of "$puzzle")"
finish "$puzzle"
exec 4<&-

"$build/bench/bench_bare_sdl_loop" 2>"$work/bare.log" &
bare=$!
pids+=($bare)
sleep 2
bare_cpu="$(cpu_of "$bare")"
finish "$bare"

echo "CPU over ${seconds} s, % of one core (Xvfb, Mesa software OpenGL):"
printf "  %-40s %6s\n" "the game on the title, at rest" "$title_cpu" \
    "the game on the puzzle, waiting for a key" "$puzzle_cpu" \
    "a bare SDL loop: clear and present" "$bare_cpu"
