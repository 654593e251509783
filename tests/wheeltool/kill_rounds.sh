#!/usr/bin/env bash
# SIGKILL at random moments while make rewrites a file in place (a file with
# a second hard link; a writable file in a folder without write access), 200
# rounds: each must leave the old wheel or the new one whole, or, killed
# while the new content was being copied over the old, a whole copy of the
# new one beside it under the name the writer gives it (NAME.nou). Never
# both lost, and nothing else left behind.
tool=$(realpath "$1")
rounds=${2:-100} # per case
. "$(dirname "$0")/../support/scratch.sh"
# The staged copy of a file whose folder takes no new name goes to the
# runtime folder: this run's own, closed to others, as a session's is.
run="$work/run"
mkdir -m 700 "$run"
# Root writes anywhere: the folder without write access binds only an
# ordinary user. (A command prefix, not a function, so that the killed
# process is the writer itself.)
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$run"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"$tool" make 6 12 5 4 -o "$work/old.txt"
"$tool" make 6 27 6 6 -o "$work/new.txt" # 5.3 MB, some 0.05 s to write
# The rounds' delays run over a whole write in place and past it.
cp "$work/old.txt" "$work/timing.txt"; ln "$work/timing.txt" "$work/timing-link.txt"
start=$(date +%s%N)
"$tool" make 6 27 6 6 -o "$work/timing.txt"
span=$((($(date +%s%N) - start) / 1000000 * 5 / 4 + 5)) # ms
rm "$work/timing.txt" "$work/timing-link.txt"

# prepare_CASE: lays out $work/case and sets $target, $kept (where the copy
# would be) and $runner.
prepare_hard_link() {
    target="$work/case/f.txt"; kept="$work/case"; runner=()
    cp "$work/old.txt" "$target"; ln "$target" "$work/case/g.txt"
}
prepare_folder_without_write_access() {
    target="$work/case/ro/f.txt"; kept="$run"; runner=("${as_user[@]}")
    mkdir "$work/case/ro"; cp "$work/old.txt" "$target"; chmod 666 "$target"; chmod 555 "$work/case/ro"
}

for case in hard_link folder_without_write_access; do
    old=0; new=0; cut=0; lost=0; stray=0
    for ((round = 0; round < rounds; round++)); do
        chmod -R u+w "$work/case" 2>/dev/null; rm -rf "$work/case"; mkdir -m 777 "$work/case"
        "prepare_$case"
        XDG_RUNTIME_DIR=$run "${runner[@]}" "$tool" make 6 27 6 6 -o "$target" 2>/dev/null &
        pid=$!
        sleep "$(printf '0.%03d' $((RANDOM % span)))"
        kill -KILL $pid 2>/dev/null
        wait $pid 2>/dev/null
        copies=$(find "$kept" -maxdepth 1 -name 'f.txt.nou*')
        if cmp -s "$target" "$work/old.txt"; then
            old=$((old + 1))
        elif cmp -s "$target" "$work/new.txt"; then
            new=$((new + 1))
        elif [ -n "$copies" ] && cmp -s "$copies" "$work/new.txt"; then
            cut=$((cut + 1))
        else
            lost=$((lost + 1))
            echo "round $round: $(stat -c %s "$target") bytes, copy: '$copies'"
        fi
        if [ "$case" = hard_link ] && [ "$(stat -c %i "$target")" != "$(stat -c %i "$work/case/g.txt")" ]; then
            lost=$((lost + 1)); echo "round $round: the hard link was broken"
        fi
        # Nothing else: no temporary names, no copy beside a whole file but the one a kill may leave.
        others=$(find "$work/case" "$run" -mindepth 1 -maxdepth 2 ! -name f.txt ! -name g.txt ! -name ro \
                 ! -name 'f.txt.nou*' | head -3)
        [ -z "$others" ] || { stray=$((stray + 1)); echo "round $round: left $others"; }
        rm -f "$run"/f.txt.nou*
    done
    echo "$case: $rounds rounds over ${span} ms: old $old, new $new, cut with the copy kept $cut, lost $lost, strays $stray"
    # The kills must have fallen before, during and after the write.
    check "$case: nothing lost, nothing left, kills before and after the write" \
        [ "$lost $stray $((old > 0)) $((new > 0))" = "0 0 1 1" ]
done
exit $fail
