#!/usr/bin/env bash
# improve stopped by a signal and then sent more of it, one every 10 ms,
# while it checks, keeps and writes what it found: no signal ends it before
# the wheel is written. The first stops the search; from the second on the
# program ends by the signal, as a shell expects, once the wheel is on disk.
tool=$1
. "$(dirname "$0")/../support/scratch.sh"
# Whether a process runs (a zombie, ended but not yet waited for, does not).
running() { local state; state=$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) && [ "$state" != Z ]; }
# Whether a process catches a signal (its SigCgt mask has the signal's bit).
catches() {
    local mask
    mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null) && [ -n "$mask" ] &&
        (((16#$mask >> ($(kill -l "$2") - 1)) & 1))
}

for signal in INT TERM HUP; do
    wheel="$work/$signal.txt"
    # As from a terminal: a background job of a script starts with SIGINT ignored.
    env --default-signal=$signal "$tool" improve 5 30 6 5 --seconds 60 --threads 1 -o "$wheel" 2>"$work/err" &
    pid=$!
    # The signals are taken from the search on: before it, while the start
    # wheel is made (seconds in a sanitized build on a busy machine), the
    # first would end the program as it should. Then a second of search.
    for _ in $(seq 600); do
        catches $pid $signal || ! running $pid && break
        sleep 0.1
    done
    sleep 1
    sent=0
    while running $pid && [ $sent -lt 1500 ]; do
        kill -$signal $pid 2>/dev/null
        sent=$((sent + 1))
        sleep 0.01
    done
    running $pid && kill -KILL $pid
    wait $pid 2>/dev/null
    code=$?
    last=$(tail -1 "$work/err")
    check "SIG$signal $sent times: the wheel written, then ended by the signal (exit $code, '$last')" \
        bash -c "[ $code -eq $((128 + $(kill -l $signal))) ] && [[ '$last' == *'; scrisa in $wheel' ]] &&
                 '$tool' verify '$wheel' >/dev/null"
done
exit $fail
