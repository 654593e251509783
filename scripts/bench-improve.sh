#!/usr/bin/env bash
# bench-improve.sh BASE [SECONDS] [SEEDS] [NEW_WHEELTOOL]
#
# Improve of commit BASE against this tree's, side by side, on the public
# list of best known sizes: for each cell the greedy wheel is written once,
# then BASE's `wheeltool improve` and this tree's each run SECONDS (60) from
# it (`--from`, two threads, each seed of SEEDS, "1 2 3"), one after the
# other, and the table gives greedy, before, after, best known and the
# ratios to it, the steps each made per second (its --stats count over
# SECONDS: the effort counters, not a timing of ours), with the load average
# before each seed. The sums over the list close each seed's table.
# NEW_WHEELTOOL defaults to build/wheeltool/wheeltool.
# CELLS in the environment replaces the list: "drawn-played-condition-prize:known ...",
# known "?" where no size is known (no ratio then, and the known sum counts
# only the cells with one).
set -euo pipefail
base=${1:?usage: bench-improve.sh BASE [SECONDS] [SEEDS] [NEW_WHEELTOOL]}
seconds=${2:-60}
seeds=${3:-1 2 3}
new=$(realpath "${4:-build/wheeltool/wheeltool}")
root=$(git rev-parse --show-toplevel)

work=$(mktemp -d)
trap 'git -C "$root" worktree remove --force "$work/tree" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
git -C "$root" worktree add --detach "$work/tree" "$base" >/dev/null 2>&1
cmake -S "$work/tree" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_WINDOW=OFF -DBUILD_DEMOS=OFF -DBUILD_TESTS=OFF >/dev/null
cmake --build "$work/build" --target wheeltool -j"$(nproc)" >/dev/null
old="$work/build/wheeltool/wheeltool"
# Neither keeps its results in the user's folder.
export XDG_DATA_HOME="$work/data"

# cell (drawn-played-condition-prize) and best known size
# (the public list of best-known sizes: full wheels, then "t if m")
cells=${CELLS:-"6-25-6-4:166 6-28-6-4:278 6-29-6-4:328 6-27-6-3:27
       6-23-5-4:229 6-25-5-4:334 6-26-5-4:390 5-22-5-4:520 5-24-5-4:731 5-26-5-4:1088 6-22-5-3:22"}
size() { echo $(($(wc -l < "$1") - 1)); }
# Steps per second from a --stats report on standard error.
rate() { awk -v s="$seconds" '/pasi ai cautarilor/ { gsub(/[^0-9]/, "", $NF); printf "%.0f", $NF / s }' "$1"; }

echo "base $(git -C "$root" rev-parse --short "$base"), new $(git -C "$root" rev-parse --short HEAD)$(git -C "$root" diff --quiet || echo "+changes"), $seconds s, 2 threads, $(nproc) cores"
for seed in $seeds; do
    echo
    echo "seed $seed, load average $(cut -d' ' -f1-3 /proc/loadavg)"
    printf "%-10s %6s %6s %6s %6s %12s %11s %12s %12s\n" cell greedy before after known "before/known" "after/known" \
        "before st/s" "after st/s"
    sumGreedy=0 sumBefore=0 sumAfter=0 sumKnown=0 allKnown=yes
    for entry in $cells; do
        cell=${entry%%:*}
        known=${entry##*:}
        set -- $(tr - ' ' <<<"$cell")
        "$new" make "$@" -o "$work/greedy.txt"
        "$old" improve "$@" --from "$work/greedy.txt" --seconds "$seconds" --threads 2 --seed "$seed" \
            --stats -o "$work/before.txt" 2>"$work/before.err"
        "$new" improve "$@" --from "$work/greedy.txt" --seconds "$seconds" --threads 2 --seed "$seed" \
            --stats -o "$work/after.txt" 2>"$work/after.err"
        "$new" verify "$work/after.txt" >/dev/null || { echo "$cell: the new wheel fails its guarantee"; exit 1; }
        g=$(size "$work/greedy.txt") b=$(size "$work/before.txt") a=$(size "$work/after.txt")
        if [ "$known" = "?" ]; then
            printf "%-10s %6d %6d %6d %6s %12s %11s %12s %12s\n" "$cell" "$g" "$b" "$a" - - - \
                "$(rate "$work/before.err")" "$(rate "$work/after.err")"
            allKnown=no
        else
            printf "%-10s %6d %6d %6d %6d %12.3f %11.3f %12s %12s\n" "$cell" "$g" "$b" "$a" "$known" \
                "$(bc -l <<<"$b / $known")" "$(bc -l <<<"$a / $known")" \
                "$(rate "$work/before.err")" "$(rate "$work/after.err")"
            sumKnown=$((sumKnown + known))
        fi
        sumGreedy=$((sumGreedy + g)) sumBefore=$((sumBefore + b)) sumAfter=$((sumAfter + a))
    done
    if [ $allKnown = yes ]; then
        printf "%-10s %6d %6d %6d %6d %12.3f %11.3f   after/before %.3f\n" sum "$sumGreedy" "$sumBefore" "$sumAfter" \
            "$sumKnown" "$(bc -l <<<"$sumBefore / $sumKnown")" "$(bc -l <<<"$sumAfter / $sumKnown")" \
            "$(bc -l <<<"$sumAfter / $sumBefore")"
    else
        printf "%-10s %6d %6d %6d %6s %12s %11s   after/before %.3f\n" sum "$sumGreedy" "$sumBefore" "$sumAfter" \
            - - - "$(bc -l <<<"$sumAfter / $sumBefore")"
    fi
done
