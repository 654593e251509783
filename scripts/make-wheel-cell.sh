#!/bin/sh
# One cell of the library of ready-made wheels, as a job of
# scripts/make-wheel-library.sh: improve the cell's wheel START for SECONDS
# seconds on THREADS threads (seed 1; at most STEPS steps when given, so
# that one thread repeats exactly) and leave OUT/CELL.txt (the best wheel
# found, never larger than START) and OUT/CELL.tsv (cell, greedy size, size
# found, seconds).
#
#   make-wheel-cell.sh WHEELTOOL CELL SECONDS THREADS START OUT [STEPS]
set -eu
tool=$1 cell=$2 seconds=$3 threads=$4 start=$5 out=$6 steps=${7:-}
IFS=- read -r drawn played condition prize <<EOF2
$cell
EOF2
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# improve keeps its results in the player's folder: here, a throw-away one.
export XDG_DATA_HOME="$work/data"
"$tool" make "$drawn" "$played" "$condition" "$prize" -o "$work/greedy.txt"
greedy=$(($(wc -l < "$work/greedy.txt") - 1))
"$tool" improve "$drawn" "$played" "$condition" "$prize" --from "$start" --seconds "$seconds" \
    --threads "$threads" --seed 1 ${steps:+--steps "$steps"} -o "$work/best.txt" 2>/dev/null
best=$(($(wc -l < "$work/best.txt") - 1))
cp "$work/best.txt" "$out/$cell.txt"
printf '%s\t%s\t%s\t%s\n' "$cell" "$greedy" "$best" "$seconds" > "$out/$cell.tsv"
echo "$cell: greedy $greedy, found $best"
