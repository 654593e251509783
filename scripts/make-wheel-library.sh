#!/bin/sh
# Makes the ready-made wheels shipped in wheels/player/library/: for each game and
# guarantee players use, and each count of played numbers, the greedy wheel
# is improved for SECONDS seconds on THREADS threads (seed 1; with two, the
# flat and a symmetric search side by side) and kept when the search made it
# smaller. A wheel already in the library stays unless the search makes a
# smaller one, so a longer run on some cells only improves them. A table of
# what it did goes to wheels/player/library/table.tsv.
#
# Last, librarytool makes the library consistent with itself: a cell takes
# the wheel of one more played number with a position dropped, or of a
# stronger guarantee, when that is smaller (wheels/cover/derive.h).
#
#   scripts/make-wheel-library.sh WHEELTOOL [SECONDS] [FILTER] [THREADS]
#
# WHEELTOOL is a built wheeltool (librarytool is taken from the same build); FILTER (a shell pattern such as "6-2*")
# remakes only the cells whose file name matches, the others keep their
# rows. The wheels are checked when the library is built into the programs
# and by the tests.
set -eu
tool=$1
seconds=${2:-8}
filter=${3:-*}
threads=${4:-2}
here=$(cd "$(dirname "$0")/.." && pwd)
library=$here/wheels/player/library
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# improve keeps its results in the player's folder: here, a throw-away one.
export XDG_DATA_HOME="$work/data"
table=$library/table.tsv
[ -f "$table" ] || printf 'cell\tgreedy\tlibrary\tseconds\tsource\n' > "$table"

# ticket size, then "condition:prize" guarantees
for game in "6 3:6 4:6 5:6 3:5 4:5 3:4 2:3" "5 3:6 4:6 5:6 3:5 4:5 3:4 2:3"; do
    set -- $game
    drawn=$1
    shift
    for guarantee in "$@"; do
        prize=${guarantee%%:*}
        condition=${guarantee##*:}
        played=$drawn
        [ "$played" -ge "$condition" ] || played=$condition
        while [ "$played" -le 30 ]; do
            cell=$drawn-$played-$condition-$prize
            played=$((played + 1))
            case "$cell.txt" in $filter) ;; *) continue ;; esac
            "$tool" make $drawn $((played - 1)) $condition $prize -o "$work/greedy.txt"
            greedy=$(($(wc -l < "$work/greedy.txt") - 1))
            start=$(date +%s.%N)
            "$tool" improve $drawn $((played - 1)) $condition $prize --from "$work/greedy.txt" \
                --seconds "$seconds" --threads "$threads" --seed 1 -o "$work/best.txt" 2> /dev/null
            took=$(echo "$(date +%s.%N) - $start" | bc)
            best=$(($(wc -l < "$work/best.txt") - 1))
            shipped=
            [ -f "$library/$cell.txt" ] && shipped=$(($(wc -l < "$library/$cell.txt") - 1))
            if [ -n "$shipped" ] && [ "$shipped" -le "$best" ]; then
                echo "$cell greedy $greedy, this run $best: the library's $shipped stays"
                continue
            fi
            rm -f "$library/$cell.txt"
            if [ "$best" -lt "$greedy" ]; then
                cp "$work/best.txt" "$library/$cell.txt"
            fi
            grep -v "^$cell	" "$table" > "$work/table" || true
            printf '%s\t%s\t%s\t%.1f\tcautare\n' "$cell" "$greedy" "$best" "$took" >> "$work/table"
            { head -n 1 "$work/table"; tail -n +2 "$work/table" | sort -t - -k1,1nr -k3,3nr -k4,4nr -k2,2n; } > "$table"
            echo "$cell greedy $greedy library $best ($took s)"
        done
    done
done
"$(dirname "$tool")/../librarytool/librarytool" close "$library"
