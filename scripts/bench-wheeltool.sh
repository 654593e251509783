#!/usr/bin/env bash
# Times wheeltool on its heavy cases, median of 5 runs with peak memory:
# make 6 30 5 4 and 6 30 4 3 (condition below drawn), and verify of the
# calculator's 12,514-ticket 6/30/5 wheel.
# Usage: bench-wheeltool.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
tool=$build/wheeltool/wheeltool
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" make 6 30 6 5 -o "$work/calc-6-30-5.txt"

median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# run LABEL COMMAND...: median wall seconds of 5 runs and peak resident MB.
run() {
    local label=$1
    shift
    local times peak
    times=$(for _ in 1 2 3 4 5; do
        /usr/bin/env time -f '%e' "$@" >/dev/null 2>"$work/time" || true
        tail -1 "$work/time"
    done | median)
    peak=$( { /usr/bin/env time -f '%M' "$@" >/dev/null; } 2>&1 | tail -1)
    printf "%-34s %8s s %8.1f MB\n" "$label" "$times" "$(echo "$peak / 1024" | bc -l)"
}

echo "== wheeltool, median of 5 runs"
run "make 6 30 5 4" "$tool" make 6 30 5 4
run "make 6 30 4 3" "$tool" make 6 30 4 3
run "verify 6/30/5 (12,514 tickets)" "$tool" verify "$work/calc-6-30-5.txt"
