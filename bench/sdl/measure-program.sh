#!/usr/bin/env bash
# Measures the real program off-screen with the software renderer: time to the first frame,
# the mean frame time over 900 fixed-step frames, and peak memory.
# Usage: bench/sdl/measure-program.sh [path/to/zorvanta] [extra script lines before the frames]
set -euo pipefail
program=${1:-build/app/zorvanta}
setup=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
run() { # script text -> "seconds peak_kb" on the last line of err.txt, the log before it
    printf '%b' "$1" > "$work/script.txt"
    /usr/bin/time -f "%e %M" "$program" --video dummy --fixed-step --seed 1 --data-dir "$work/data" \
        --script "$work/script.txt" > /dev/null 2> "$work/err.txt"
}
run "${setup}frames 1\nquit\n"
first=$(grep -o 'first frame shown [0-9]* ms' "$work/err.txt" | grep -o '[0-9]*')
read -r short _ < <(tail -1 "$work/err.txt")
run "${setup}frames 901\nquit\n"
read -r long peak < <(tail -1 "$work/err.txt")
echo "first frame: ${first} ms after start"
awk -v l="$long" -v s="$short" 'BEGIN { printf "frame time:  %.2f ms (mean of 900 frames)\n", (l - s) * 1000 / 900 }'
echo "peak memory: $((peak / 1024)) MB"
