#!/usr/bin/env bash
# Times the wheel generation: the played-30 cases (median of 5 runs, with peak
# memory), the table in one process (wheelbench --table), the whole table of
# drawn 5 and 6 x played drawn..30 x prize -1..drawn one process each, and
# the speed-up over the plain greedy on 6/16/4 and 6/18/4.
set -euo pipefail
bench=${1:-build/bench/wheelbench}

seconds() { "$bench" "$@" | awk '{print $6}'; }
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

echo "== played 30, median of 5 runs"
printf "%-8s %10s %8s %10s %10s\n" case candidates tickets seconds peak_MB
for drawn in 5 6; do
    for prize in $(seq 1 $((drawn - 1))); do
        times=$(for _ in 1 2 3 4 5; do seconds $drawn 30 $drawn $prize; done | median)
        line=$("$bench" $drawn 30 $drawn $prize)
        peak=$( { /usr/bin/env time -f '%M' "$bench" $drawn 30 $drawn $prize >/dev/null; } 2>&1 | tail -1)
        printf "%-8s %10s %8s %10s %10.1f\n" "$drawn/30/$prize" "$(echo "$line" | awk '{print $2}')" \
            "$(echo "$line" | awk '{print $4}')" "$times" "$(echo "$peak / 1024" | bc -l)"
    done
done

echo "== the table in one process: drawn 5 and 6 x played drawn..30 x prize 1..drawn-1 (wheelbench --table)"
"$bench" --table | tail -1

echo "== whole table, one process per wheel: drawn 5 and 6 x played drawn..30 x prize -1..drawn"
start=$(date +%s.%N)
for drawn in 5 6; do
    for played in $(seq $drawn 30); do
        for prize in $(seq -1 $drawn); do
            "$bench" $drawn $played $drawn $prize >/dev/null
        done
    done
done
end=$(date +%s.%N)
echo "total wall seconds (process starts included): $(echo "$end - $start" | bc -l)"

echo "== fast against plain greedy, side by side (median of 3)"
for played in 16 18; do
    fast=$(for _ in 1 2 3; do seconds 6 $played 6 4; done | median)
    slow=$(for _ in 1 2 3; do seconds --reference 6 $played 6 4; done | median)
    printf "6/%s/4: fast %s s, plain %s s, speed-up %.0fx\n" $played "$fast" "$slow" \
        "$(echo "$slow / $fast" | bc -l)"
done
