#!/usr/bin/env bash
# Two real wheelstudio windows at once, each with unsaved work (a
# calculator's file is no document), ended by SIGTERM as a logout ends
# them, or killed: each window's wheel stays in a session of its own. Windows started
# later take each waiting session once (two starting together never take
# the same one), a window started while another lives never takes the live
# one's, and an older version's single session file comes back once.
set -u
program=$1
work=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
data=$XDG_DATA_HOME/lotosuite/ro.lotosuite.wheelstudio
sessions=$data/sesiuni
fail=0

# calculator FILE TICKETS...: a calculator's file for 8 numbers, one ticket a word ("123456").
calculator() {
    local file=$1
    shift
    printf '8 numere la 5/6 pentru extragerea cu 6 numere in %d variante simple.\r\n' $# >"$file"
    for ticket in "$@"; do
        echo "$ticket" | sed 's/./& /g' | sed 's/$/\r/' >>"$file"
    done
}
calculator "$work/a.txt" 123456 123478 125678 345678 # 4 tickets
calculator "$work/b.txt" 123456 123478 125678        # 3 tickets

. "$(dirname "$0")/../support/waitfor.sh"
# holds PID: the session whose lock the program PID holds open (its ID).
holds() { readlink /proc/"$1"/fd/* 2>/dev/null | sed -n "s|^$sessions/\([^./]*\)\.lock$|\1|p"; }
holds_one() { [ "$(holds "$1" | wc -l)" = 1 ]; }
# with_tickets COUNT: the sessions holding a wheel of COUNT tickets, unsaved.
with_tickets() { grep -l "^variante $1$" "$sessions"/*.txt 2>/dev/null | xargs -r grep -l "^nesalvata 1$"; }
has_tickets() { [ -n "$(with_tickets "$1")" ]; }
session_count() { find "$sessions" -name '*.txt' 2>/dev/null | wc -l; }
start() {
    "$program" "$@" >>"$work/out" 2>&1 &
    pids+=($!)
}
# stop PID...: SIGTERM to each in turn, each waited for (20 s at most); false unless all exit 0.
stop() {
    local ok=0
    for p in "$@"; do
        kill -TERM "$p"
        wait_for 20 eval "! kill -0 $p 2>/dev/null" || { kill -9 "$p"; ok=1; }
        wait "$p" || ok=1
    done
    return $ok
}

# Window A with a.txt, then B with b.txt while A lives.
start "$work/a.txt"
a=$!
wait_for 20 has_tickets 4 || { echo "A's session never held its wheel"; fail=1; }
start "$work/b.txt"
b=$!
wait_for 20 has_tickets 3 || { echo "B's session never held its wheel"; fail=1; }
wait_for 20 holds_one $a && wait_for 20 holds_one $b || { echo "a window holds no session: A $(holds $a), B $(holds $b)"; fail=1; }
first_a=$(holds $a)
first_b=$(holds $b)
if [ "$first_a" = "$first_b" ] || [ "$(with_tickets 4)" != "$sessions/$first_a.txt" ]; then
    echo "A holds '$first_a', B '$first_b'; A's wheel is in $(with_tickets 4)"
    fail=1
fi
stop $a $b || { echo "SIGTERM did not end both with exit 0"; fail=1; }
if [ "$(session_count)" != 2 ] || ! has_tickets 4 || ! has_tickets 3; then
    echo "after a logout: $(session_count) sessions; A's wheel in '$(with_tickets 4)', B's in '$(with_tickets 3)'"
    fail=1
fi

# Two windows started together take one waiting session each; a third
# started while they live takes none, and leaves nothing when it ends.
start
c=$!
start
d=$!
wait_for 20 holds_one $c && wait_for 20 holds_one $d || { echo "C or D holds no session"; fail=1; }
taken=$(printf '%s\n' "$(holds $c)" "$(holds $d)" | sort | tr '\n' ' ')
waiting=$(printf '%s\n' "$first_a" "$first_b" | sort | tr '\n' ' ')
[ "$taken" = "$waiting" ] || { echo "C and D took '$taken' of the waiting '$waiting'"; fail=1; }
start
e=$!
wait_for 20 holds_one $e || { echo "E holds no session"; fail=1; }
third=$(holds $e)
case " $waiting " in
*" $third "*) echo "E took a live window's session $third"; fail=1 ;;
esac
stop $e $c $d || { echo "SIGTERM did not end C, D and E with exit 0"; fail=1; }
if [ "$(session_count)" != 2 ] || ! has_tickets 4 || ! has_tickets 3 || [ -e "$sessions/$third.lock" ]; then
    echo "after C, D and E: $(ls "$sessions")"
    fail=1
fi

# An older version's one session file: one of two windows starting
# together brings it back, and it is then a session like the others.
cp "$(with_tickets 4)" "$data/sesiune.txt"
rm -rf "$sessions"
start
f=$!
start
g=$!
wait_for 20 holds_one $f && wait_for 20 holds_one $g || { echo "F or G holds no session"; fail=1; }
wait_for 20 has_tickets 4 || { echo "the older session never came back"; fail=1; }
stop $f $g || { echo "SIGTERM did not end F and G with exit 0"; fail=1; }
if [ -e "$data/sesiune.txt" ] || [ "$(session_count)" != 1 ] || ! has_tickets 4; then
    echo "the older session: $(ls "$data" "$sessions")"
    fail=1
fi

# Killed (SIGKILL) together, each with unsaved work: both wheels stay.
rm -rf "$sessions"
start "$work/a.txt"
h=$!
start "$work/b.txt"
i=$!
wait_for 20 has_tickets 4 && wait_for 20 has_tickets 3 || { echo "H's or I's session never held its wheel"; fail=1; }
{ kill -9 $h $i && wait $h $i; } 2>/dev/null
sleep 0.1
if [ "$(session_count)" != 2 ] || ! has_tickets 4 || ! has_tickets 3; then
    echo "after a kill of both: $(ls "$sessions")"
    fail=1
fi

[ $fail = 0 ] && echo "windows: each window's unsaved wheel kept in its own session, each taken once" || cat "$work/out"
exit $fail
