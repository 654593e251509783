#!/usr/bin/env bash
# bench-compare.sh BASE [NEW_WHEELBENCH]
#
# The wheel engine of commit BASE against this tree's, side by side: BASE is
# built in a temporary worktree with this tree's bench/wheelbench.cpp (so
# that both have --table), then every played-30 wheel runs 5 times and the
# table 3 times, old and new interleaved, and the medians and their ratio are
# printed. NEW_WHEELBENCH defaults to build/bench/wheelbench.
set -euo pipefail
base=${1:?usage: bench-compare.sh BASE [NEW_WHEELBENCH]}
new=$(realpath "${2:-build/bench/wheelbench}")
root=$(git rev-parse --show-toplevel)

work=$(mktemp -d)
trap 'git -C "$root" worktree remove --force "$work/tree" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
git -C "$root" worktree add --detach "$work/tree" "$base" >/dev/null 2>&1
cp "$root/bench/wheelbench.cpp" "$work/tree/bench/wheelbench.cpp"
cmake -S "$work/tree" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/build" --target wheelbench -j"$(nproc)" >/dev/null
old="$work/build/bench/wheelbench"

median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
row() { # name old-times new-times
    local o n
    o=$(tr ' ' '\n' <<<"$2" | grep . | median)
    n=$(tr ' ' '\n' <<<"$3" | grep . | median)
    printf "%-8s %9.4f %9.4f %6.2f\n" "$1" "$o" "$n" "$(echo "$o / $n" | bc -l)"
}

printf "%-8s %9s %9s %6s\n" case before after ratio
for drawn in 5 6; do
    for prize in $(seq 1 $((drawn - 1))); do
        o="" n=""
        for _ in 1 2 3 4 5; do
            o+="$("$old" $drawn 30 $drawn $prize | awk '{print $6}') "
            n+="$("$new" $drawn 30 $drawn $prize | awk '{print $6}') "
        done
        row "$drawn/30/$prize" "$o" "$n"
    done
done
o="" n=""
for _ in 1 2 3; do
    o+="$("$old" --table | tail -1 | awk '{print $2}') "
    n+="$("$new" --table | tail -1 | awk '{print $2}') "
done
row table "$o" "$n"
