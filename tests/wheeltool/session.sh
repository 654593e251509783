#!/usr/bin/env bash
# The worked session of the README and the man page, on the real program:
# make a "4 if 5" wheel, verify it and the calculator's own one, fill in the
# player's numbers, check a draw; and what a shell does to it (help, a full
# disk, a closed pipe); improve stopped by Ctrl-C.
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The wheels improve keeps for the player go to this run's own folder.
export XDG_DATA_HOME="$work/data"
fail=0
expect() { # expect CODE DESCRIPTION COMMAND...
    local code=$1 what=$2
    shift 2
    "$@" >"$work/out" 2>"$work/err"
    local got=$?
    if [ $got -ne "$code" ]; then
        echo "FAILED: $what: exit $got, not $code: $(head -2 "$work/err")"
        fail=1
    else
        echo "ok: $what (exit $got)"
    fi
}

expect 0 "help" "$tool" --help
grep -q "make EXTRASE JUCATE CONDITIE CASTIG" "$work/out" || { echo "FAILED: help text"; fail=1; }
expect 0 "version" "$tool" --version
expect 0 "help of one command" "$tool" make --help
grep -q "^  make EXTRASE" "$work/out" && ! grep -q "^  verify" "$work/out" || { echo "FAILED: make --help"; fail=1; }
# Through real pipes: "-" is standard input and output; plain lines to a pipe.
expect 0 "make | verify -" bash -c "'$tool' make 6 12 5 4 | '$tool' verify -"
grep -q "Garantia se respecta." "$work/out" || { echo "FAILED: verify - said $(tail -1 "$work/out")"; fail=1; }
"$tool" make 6 12 5 4 -o - | grep -qx "1 2 3 4 5 6" || { echo "FAILED: make -o - is not plain lines"; fail=1; }
[ ! -e ./- ] || { echo "FAILED: -o - made a file named -"; fail=1; }
expect 2 "no command" "$tool"
expect 0 "make 4 if 5 of 12" "$tool" make 6 12 5 4 -o "$work/roata.txt"
head -1 "$work/roata.txt" | grep -q "^12 numere la 4/5 pentru extragerea cu 6 numere in [0-9]* variante simple.$(printf '\r')$" ||
    { echo "FAILED: header $(head -1 "$work/roata.txt")"; fail=1; }
expect 0 "verify it" "$tool" verify "$work/roata.txt"
grep -q "Garantia se respecta." "$work/out" || { echo "FAILED: verify output"; fail=1; }
"$tool" make 6 12 6 4 -o "$work/calc.txt"
expect 1 "the calculator's 4 if 6 wheel checked as 4 if 5" "$tool" verify "$work/calc.txt" --condition 5
expect 0 "fill" "$tool" fill "$work/roata.txt" 3 8 12 17 21 25 30 33 38 41 44 49
expect 0 "check" "$tool" check "$work/roata.txt" --numbers 3,8,12,17,21,25,30,33,38,41,44,49 --draw 8,12,17,30,33,44
expect 2 "a disk that is full" "$tool" make 6 12 5 4 -o /dev/full
expect 2 "standard output on a full disk" bash -c "'$tool' make 6 12 5 4 >/dev/full"
# A reader that stops is no error: exit 0, nothing said, never SIGPIPE's 141.
"$tool" make 6 30 6 6 2>"$work/pipe.err" | head -c 100 >/dev/null
code=${PIPESTATUS[0]}
[ "$code" -eq 0 ] && [ ! -s "$work/pipe.err" ] && echo "ok: closed pipe (exit $code, quiet)" ||
    { echo "FAILED: closed pipe gave exit $code ($(cat "$work/pipe.err"))"; fail=1; }
# improve says at once when its output cannot be written, and a wheel it
# found is not lost when writing fails at the end.
expect 2 "improve into a missing folder" "$tool" improve 6 12 6 4 --seconds 30 -o "$work/missing/x.txt"
"$tool" improve 6 12 6 4 --seconds 1 -o /dev/full >"$work/rescued.txt" 2>"$work/rescue.err"
code=$?
if [ $code -eq 2 ] && grep -q "urmeaza la iesirea standard" "$work/rescue.err" &&
    "$tool" verify "$work/rescued.txt" >/dev/null; then
    echo "ok: a wheel improve cannot write goes to standard output (exit 2)"
else
    echo "FAILED: rescue: exit $code, $(head -1 "$work/rescue.err")"
    fail=1
fi

# improve onto a standard output that is closed: refused at once. Onto a full
# disk: the wheel it found goes into a file of its own, named.
expect 2 "improve onto a closed standard output" bash -c "'$tool' improve 6 12 6 4 --seconds 600 >&-"
grep -q "iesirea standard este inchisa" "$work/err" || { echo "FAILED: $(cat "$work/err")"; fail=1; }
(cd "$work" && "$tool" improve 6 12 6 4 --seconds 1 >/dev/full 2>"$work/full.err")
code=$?
rescued=$(sed -n 's/.*desfasurata gasita este in \(.*\)$/\1/p' "$work/full.err")
if [ $code -eq 2 ] && [ -n "$rescued" ] && "$tool" verify "$work/$rescued" >/dev/null; then
    echo "ok: a wheel standard output cannot take is kept in $rescued"
else
    echo "FAILED: full standard output: exit $code, $(cat "$work/full.err")"
    fail=1
fi

# Ending the program while it writes a large wheel (about 10 MB, a few
# tenths of a second) leaves the old file or the new one, and nothing else.
mkdir "$work/signals"
"$tool" make 6 12 6 4 -o "$work/signals/big.txt"
for signal in INT TERM HUP; do
    for delay in 0.02 0.04 0.06 0.08 0.10 0.12 0.14 0.16 0.18 0.20 0.22 0.24 0.26 0.28 0.30; do
        timeout -s $signal $delay "$tool" make 6 30 6 6 -o "$work/signals/big.txt" 2>/dev/null
    done
done
left=$(ls -A "$work/signals")
if [ "$left" = big.txt ] && "$tool" verify "$work/signals/big.txt" >/dev/null; then
    echo "ok: signals while writing left no temporary file"
else
    echo "FAILED: signals while writing left: $(echo $left | head -c 300)"
    fail=1
fi

# Ctrl-C during improve: it stops and writes its best wheel, checked.
"$tool" improve 6 18 6 4 --seconds 60 -o "$work/improved.txt" 2>"$work/improve.err" &
pid=$!
sleep 2
kill -INT $pid
wait $pid
code=$?
last=$(tail -1 "$work/improve.err")
if [ $code -eq 0 ] && [[ "$last" =~ ^[0-9.]+\ (de\ )?variante\ \(la\ start\ [0-9.]+\),\ [0-9]+,[0-9]\ secunde\;\ scrisa\ in\ .*improved.txt$ ]] &&
    "$tool" verify "$work/improved.txt" >/dev/null; then
    echo "ok: interrupted improve wrote a valid wheel ($last)"
else
    echo "FAILED: interrupted improve: exit $code, '$last'"
    fail=1
fi
exit $fail
