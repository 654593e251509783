#!/bin/sh
# Makes the ready-made wheels shipped in wheels/player/library/: for each game
# and guarantee players use, and each count of played numbers, the cell's
# wheel (the shipped one, else the greedy's) is improved for SECONDS seconds
# on THREADS threads (seed 1; with two, the flat and a symmetric search side
# by side), each cell an independent job of GNU parallel
# (scripts/make-wheel-cell.sh). A found wheel is shipped only when it is
# smaller than the shipped one (and than the greedy's), so a run never makes
# a cell larger. A cell already made for at least SECONDS is skipped, so an
# interrupted run resumes where it stopped. Last, librarytool gives cells the
# wheels of their constructions, or of one number fewer beside the shorter
# tickets' cell with the new number, where smaller, and makes the
# library consistent with itself: a cell takes the wheel of one more played
# number with a position dropped, or of a stronger guarantee, when that is
# smaller (wheels/cover/derive.h). The table wheels/player/library/table.tsv
# records, per cell, the greedy's size, the library's, the seconds of the
# longest run and where the wheel came from.
#
#   scripts/make-wheel-library.sh [--seconds S] [--threads T] [--steps N]
#                                 [--filter PATTERN] [--jobs N]
#                                 [--sshlogin LOGIN]... BUILD_DIR
#
# BUILD_DIR holds a built wheeltool and librarytool. PATTERN (shell patterns
# such as "6-2*", several separated by spaces) takes only the cells whose
# name matches one of them. --steps N ends each search after N steps too:
# with one thread (--threads 1) a cell's run is then the same on every
# machine. By default the local cores run jobs, cores / T at once.
# --sshlogin LOGIN (as often as needed) runs jobs on other machines instead:
# LOGIN is one of GNU parallel's sshlogins ("host", "user@host",
# "ssh -p 2222 host", "4/host" for 4 cores there; ":" is this machine, to
# keep it too), N jobs at once on each (--jobs N, by default cores / T of
# this one). The other machines need ssh access without a password, rsync,
# perl and the same processor family: wheeltool and the start wheels are
# sent into a folder of its own in the login's home there, and the results
# come back; the folder is removed when the run ends. A job whose
# connection fails (a dropped link, a busy sshd resetting new connections)
# is run again, up to three times, on whichever machine is free: a cell's
# job only reads its start wheel and writes its own results, so running it
# again changes nothing else.
set -eu
set -f # no file names are expanded here: the filter's patterns are for cells
seconds=8 threads=2 steps= filter='*' jobs= logins=
while [ $# -gt 1 ]; do
    case $1 in
    --seconds) seconds=$2 ;;
    --threads) threads=$2 ;;
    --steps) steps=$2 ;;
    --filter) filter=$2 ;;
    --jobs) jobs=$2 ;;
    # One a line, for parallel's --sshloginfile: a login such as
    # "ssh -p 2222 host" holds spaces.
    --sshlogin) logins="$logins$2
" ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
[ $# -eq 1 ] || { sed -n '/^#   scripts/,/BUILD_DIR$/p' "$0" >&2; exit 2; }
build=$(cd "$1" && pwd)
command -v parallel >/dev/null || { echo "GNU parallel is missing: scripts/install-deps.sh tools" >&2; exit 1; }
if [ -n "$logins" ]; then
    command -v rsync >/dev/null || { echo "rsync is missing: scripts/install-deps.sh tools" >&2; exit 1; }
fi
here=$(cd "$(dirname "$0")/.." && pwd)
library=$here/wheels/player/library
table=$library/table.tsv
[ -n "$jobs" ] || jobs=$(( $(nproc) / threads )); [ "$jobs" -ge 1 ] || jobs=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What the jobs read and write, by paths relative to $work here and to the
# login's home on another machine: one folder of its own there, so that
# nothing else in that home is written over or removed.
jobs_folder=lotosuite-library.${work##*/}
[ -f "$table" ] || printf 'cell\tgreedy\tlibrary\tseconds\tsource\n' > "$table"

# The cells, with their start wheels in $work/$jobs_folder/start.
start=$work/$jobs_folder/start
mkdir -p "$start"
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
            matches=
            for pattern in $filter; do
                case "$cell" in $pattern) matches=1 ;; esac
            done
            [ -n "$matches" ] || continue
            done_seconds=$(awk -F'\t' -v c="$cell" '$1 == c { print $4 }' "$table")
            if [ -n "$done_seconds" ] && [ "$(echo "$done_seconds >= $seconds" | bc)" -eq 1 ]; then
                continue # made at least as long already
            fi
            if [ -f "$library/$cell.txt" ]; then
                cp "$library/$cell.txt" "$start/$cell.txt"
            else
                "$build/wheeltool/wheeltool" make $drawn $((played - 1)) $condition $prize -o "$start/$cell.txt"
            fi
            echo "$cell"
        done
    done
done > "$work/cells"
echo "$(wc -l < "$work/cells") cells to make, $jobs at a time, $seconds s each on $threads threads${steps:+, at most $steps steps}"

cd "$work"
cp "$here/scripts/make-wheel-cell.sh" "$build/wheeltool/wheeltool" "$jobs_folder/"

# ship CELL: its wheel goes into the library if it beat the shipped one, and
# the run's length into the table either way. Called as each job ends, so an
# interrupted run keeps every cell made before it stopped.
ship() {
    result=$jobs_folder/out/$1.tsv
    [ -f "$result" ] || return 0
    IFS="$(printf '\t')" read -r cell greedy best took < "$result"
    shipped=$greedy
    [ -f "$library/$cell.txt" ] && shipped=$(($(wc -l < "$library/$cell.txt") - 1))
    source=$(awk -F'\t' -v c="$cell" '$1 == c { print $5 }' "$table")
    size=$shipped
    if [ "$best" -lt "$shipped" ]; then
        cp "$jobs_folder/out/$cell.txt" "$library/.$cell.txt.new"
        mv "$library/.$cell.txt.new" "$library/$cell.txt"
        size=$best source=cautare
    fi
    [ -n "$source" ] || source=cautare
    grep -v "^$cell	" "$table" > table.new || true
    printf '%s\t%s\t%s\t%s\t%s\n' "$cell" "$greedy" "$size" "$took" "$source" >> table.new
    { head -n 1 table.new; tail -n +2 table.new | sort -t - -k1,1nr -k3,3nr -k4,4nr -k2,2n; } > "$table.new"
    mv "$table.new" "$table"
}

# Each job's last line is "CELL: greedy G, found B", printed once its files
# are back. parallel's exit code (the jobs that failed) is kept in a file:
# the loop that ships the cells ends the pipe.
f=$jobs_folder
set --
if [ -n "$logins" ]; then
    printf '%s' "$logins" > logins
    set -- --sshloginfile logins --retries 3 --basefile "$f/make-wheel-cell.sh" --basefile "$f/wheeltool" \
        --transferfile "$f/start/{}.txt" --return "$f/out/{}.txt" --return "$f/out/{}.tsv" --cleanup
fi
{
    status=0
    parallel --jobs "$jobs" "$@" \
        sh "$f/make-wheel-cell.sh" "$f/wheeltool" {} "$seconds" "$threads" "$f/start/{}.txt" "$f/out" "$steps" < cells || status=$?
    echo "$status" > failed
} | while IFS= read -r line; do
    echo "$line"
    ship "${line%%:*}"
done
"$build/librarytool/librarytool" close "$library"
failed=$(cat failed)
[ "$failed" -eq 0 ] || { echo "parallel ended with exit code $failed (the count of jobs that failed, 255 for another error); the cells made are shipped" >&2; exit 1; }
