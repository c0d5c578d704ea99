#!/usr/bin/env bash
# Times a newcomer's first `scripts/play`: a fresh clone of REPO (default this one, its committed
# HEAD), the setup (its Debian packages already installed, the npm step not yet run), the build of
# the game and its content, and the game's start to its first frame under Xvfb, on the CPUs of
# LIST (taskset's form, default 0-5: six cores). Two runs side by side on other CPUs (--cpus 6-11)
# meet the same load from the rest of the machine, which makes a fair comparison.
#   bench/first_play.sh [--cpus LIST] [--runs N] [--repo REPO] [--keep]
# Prints the load average around each run, its time and CPU time, and the slowest steps of its build.
set -euo pipefail
usage="usage: bench/first_play.sh [--cpus LIST] [--runs N] [--repo REPO] [--keep]"
cpus=0-5
runs=1
repo=$(cd "$(dirname "$0")/.." && pwd)
keep=false
while (($#)); do
    case "$1" in
    --cpus) cpus=${2:?$usage} && shift ;;
    --runs) runs=${2:?$usage} && shift ;;
    --repo) repo=${2:?$usage} && shift ;;
    --keep) keep=true ;;
    *) echo "$usage" >&2 && exit 2 ;;
    esac
    shift
done
case "$runs" in "" | *[!0-9]*) echo "$usage" >&2 && exit 2 ;; esac
for tool in git taskset xvfb-run /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "first_play: $tool is needed" >&2 && exit 1; }
done

times=()
for ((run = 1; run <= runs; ++run)); do
    work=$(mktemp -d /tmp/quorp-first-play.XXXXXX)
    git clone --quiet "$repo" "$work/quorp"
    echo "run $run: load average $(cut -d' ' -f1-3 /proc/loadavg) before, in $work"
    # As a newcomer types it: no build settings of ours, the jobs from the cores it may use.
    if ! (cd "$work/quorp" && env -u QUORP_JOBS -u QUORP_BUILD_DIR -u CMAKE_GENERATOR \
        QUORP_QUIT_AFTER_FIRST_FRAME=1 /usr/bin/time -o "$work/time" -f '%e %U %S' taskset -c "$cpus" \
        xvfb-run -a scripts/play --data-dir "$work/data") >"$work/play.log" 2>&1; then
        echo "first_play: scripts/play failed, see $work/play.log" >&2
        exit 1
    fi
    read -r seconds user system <"$work/time"
    times+=("$seconds")
    printf 'run %d: %.1f s on %d cores (CPU time %.0f s), load average %s after\n' "$run" "$seconds" \
        "$(taskset -c "$cpus" nproc)" "$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')" \
        "$(cut -d' ' -f1-3 /proc/loadavg)"
    if [ -f "$work/quorp/build/.ninja_log" ]; then
        echo "  slowest build steps (s):"
        awk 'NR > 1 { printf "  %6.1f %s\n", ($2 - $1) / 1000, $4 }' "$work/quorp/build/.ninja_log" |
            sort -rn | head -5
    fi
    $keep || rm -rf "$work"
done
if ((runs > 1)); then
    printf '%s\n' "${times[@]}" | sort -n |
        awk '{ t[NR] = $1 } END { printf "median %.1f s, range %.1f to %.1f s\n", (NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2), t[1], t[NR] }'
fi
