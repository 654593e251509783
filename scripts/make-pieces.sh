#!/bin/sh
# Makes the pieces shipped in wheels/player/pieces/: the small "t if t"
# wheels the constructions of wheels/search/construct.h lay on unions of
# blocks (a 22-number "3 if 5" is two 11-number "3 if 3" wheels), which are
# cells of no library family. For each ticket size (5, 6), guarantee and
# count of played numbers up to 20, the greedy wheel (or the piece already
# kept, --from) is improved for SECONDS seconds on THREADS threads (seed 1)
# and kept when smaller than the greedy's and than the piece before. The
# search stops by itself at a proven lower bound (Schonheim's for "t if t"),
# so many small pieces take well under their time. The table
# wheels/player/pieces/table.tsv gives per cell the greedy's size, the
# piece's, the lower bound and the seconds of the last run.
#
#   scripts/make-pieces.sh WHEELTOOL [SECONDS] [FILTER] [THREADS]
#
# FILTER (a shell pattern such as "6-1*-3-3") remakes only the cells whose
# name matches; the others keep their rows. The pieces are checked exactly
# by the tests (tests/wheels/library_test.cpp) and when read.
set -eu
tool=$1
seconds=${2:-20}
filter=${3:-*}
threads=${4:-2}
here=$(cd "$(dirname "$0")/.." && pwd)
pieces=$here/wheels/player/pieces
mkdir -p "$pieces"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
table=$pieces/table.tsv
[ -f "$table" ] || printf 'cell\tgreedy\tpiece\tbound\tseconds\n' > "$table"
size() { echo $(($(wc -l < "$1") - 1)); }
# Schonheim's bound for "t if t" (a covering of the t-sets of v by k-sets):
# ceil(v/k ceil((v-1)/(k-1) ... ceil((v-t+1)/(k-t+1)))); a piece of that size is optimal.
schonheim() { # v k t
    awk -v v="$1" -v k="$2" -v t="$3" 'BEGIN { b = 1; for (i = t - 1; i >= 0; --i) { n = v - i; m = k - i;
        b = int((n * b + m - 1) / m) } print b }'
}

# ticket size, then "condition:prize" guarantees and the most played each is made for
for game in "6 3:3:20 4:4:16" "5 3:3:20 4:4:16"; do
    set -- $game
    drawn=$1
    shift
    for entry in "$@"; do
        condition=${entry%%:*}
        rest=${entry#*:}
        prize=${rest%%:*}
        most=${rest#*:}
        played=$((drawn + 2))
        while [ "$played" -le "$most" ]; do
            cell=$drawn-$played-$condition-$prize
            played=$((played + 1))
            case $cell in $filter) ;; *) continue ;; esac
            "$tool" make "$drawn" $((played - 1)) "$condition" "$prize" -o "$work/greedy.txt" 2>/dev/null
            from=$work/greedy.txt
            [ -f "$pieces/$cell.txt" ] && from=$pieces/$cell.txt
            begun=$(date +%s.%N)
            "$tool" improve "$drawn" $((played - 1)) "$condition" "$prize" --from "$from" --seconds "$seconds" \
                --threads "$threads" --seed 1 -o "$work/piece.txt" 2>/dev/null
            took=$(echo "$(date +%s.%N) - $begun" | bc -l)
            greedy=$(size "$work/greedy.txt")
            made=$(size "$work/piece.txt")
            if [ -f "$pieces/$cell.txt" ] && [ "$(size "$pieces/$cell.txt")" -le "$made" ]; then
                made=$(size "$pieces/$cell.txt")
            elif [ "$made" -lt "$greedy" ]; then
                cp "$work/piece.txt" "$pieces/$cell.txt"
            fi
            bound=$(schonheim $((played - 1)) "$drawn" "$prize")
            grep -v "^$cell	" "$table" > "$work/table" || true
            printf '%s\t%d\t%d\t%s\t%.1f\n' "$cell" "$greedy" "$made" "$bound" "$took" >> "$work/table"
            { head -1 "$work/table"; tail -n +2 "$work/table" | sort -t- -k1,1n -k3,3n -k4,4n -k2,2n; } > "$table"
            echo "$cell: greedy $greedy, piece $made"
        done
    done
done
