#!/usr/bin/env bash
# The real wheelstudio ended at any moment: killed (SIGKILL) at a range of
# times while it opens one document after another, its session file must
# always name the document whose wheel it holds (or none), and each start
# takes over the session the killed window left (one session file in all);
# ended by SIGTERM,
# as a logout ends it, it exits 0 without a question, keeping its session
# as Fisier > Iesire keeps it, an unsaved wheel included.
set -u
program=$1
work=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$work"' EXIT
sessions=$XDG_DATA_HOME/lotosuite/ro.lotosuite.wheelstudio/sesiuni
# The window's session file: one at a time here, each window taking over
# the one the last left.
session_file() {
    local files=("$sessions"/*.txt)
    [ -e "${files[0]}" ] && echo "${files[0]}" || echo "$sessions/none"
}
session_count() { find "$sessions" -name '*.txt' 2>/dev/null | wc -l; }
fail=0

# document FILE COUNT: every ticket of 6 over COUNT numbers, as a document.
document() {
    awk -v count="$2" 'BEGIN {
        printf "desfasurata lotosuite 1\njoc 6/49\nnumere"
        for (n = 1; n <= count; n++) printf " %d", 2 * n
        tickets = count * (count - 1) * (count - 2) * (count - 3) * (count - 4) * (count - 5) / 720
        printf "\ngarantie 6/6\nvariante %d\n", tickets
        for (a = 1; a <= count; a++) for (b = a + 1; b <= count; b++) for (c = b + 1; c <= count; c++)
            for (d = c + 1; d <= count; d++) for (e = d + 1; e <= count; e++) for (f = e + 1; f <= count; f++)
                printf "%d %d %d %d %d %d\n", a, b, c, d, e, f
    }' >"$1"
}
document "$work/mica.roata" 8     # 28 tickets
document "$work/mare.roata" 24    # 134,596 tickets, 2.4 MB: read and written while the kills come
printf '8 numere la 5/6 pentru extragerea cu 6 numere in 4 variante simple.\r\n1 2 3 4 5 6 \r\n1 2 3 4 7 8 \r\n1 2 5 6 7 8 \r\n3 4 5 6 7 8 \r\n' \
    >"$work/calculator.txt"

# field NAME FILE: the value of the line "NAME value".
field() { sed -n "s/^$1 //p" "$2" | head -1; }

# consistent: the session is whole (as many ticket lines as it says) and
# holds the wheel of the document it names.
consistent() {
    local session
    session=$(session_file)
    [ -e "$(session_file)" ] || return 0
    [ "$(session_count)" -le 1 ] || return 1
    local named
    [ "$(sed -n '/^variante /,$p' "$(session_file)" | tail -n +2 | wc -l)" = "$(field variante "$(session_file)")" ] || return 1
    named=$(field document "$(session_file)")
    [ -n "$named" ] || return 0
    [ "$(field variante "$(session_file)")" = "$(field variante "$named")" ] &&
        [ "$(field numere "$(session_file)")" = "$(field numere "$named")" ]
}

# wait_end PID SECONDS: waits for PID, a child of this shell, to end, and
# sets `code` to its exit code, or to "timeout" (after killing it). Called
# directly, not in $(...): a subshell cannot wait for this shell's children.
wait_end() {
    local tenths=0
    while kill -0 "$1" 2>/dev/null; do
        if [ $tenths -ge $(($2 * 10)) ]; then
            kill -9 "$1"
            wait "$1" 2>/dev/null
            code=timeout
            return
        fi
        sleep 0.1
        tenths=$((tenths + 1))
    done
    wait "$1"
    code=$?
}

# until_session PATTERN SECONDS: waits until the session file holds PATTERN.
until_session() {
    local tenths=0
    until grep -q "$1" "$(session_file)" 2>/dev/null; do
        [ $tenths -ge $(($2 * 10)) ] && return 1
        sleep 0.1
        tenths=$((tenths + 1))
    done
}

named_kinds=""
round=0
for delay in 0.1 0.3 0.5 0.7 0.9 1.1 1.4 1.7 2.0 2.5 3.0 0.2; do
    round=$((round + 1))
    [ $((round % 2)) = 1 ] && file=$work/mare.roata || file=$work/mica.roata
    "$program" "$file" >/dev/null 2>&1 &
    pid=$!
    sleep "$delay"
    kill -9 $pid
    wait $pid 2>/dev/null
    if ! consistent; then
        echo "killed after $delay s: $(session_count) sessions; one names $(field document "$(session_file)") with $(field variante "$(session_file)") tickets"
        fail=1
    fi
    named_kinds="$named_kinds $(basename "$(field document "$(session_file)" 2>/dev/null)")"
done
echo "documents the session named after each kill:$named_kinds"
case $named_kinds in
*roata*) ;;
*) echo "no kill left a session naming a document"; fail=1 ;;
esac

# term FILE PATTERN [SECONDS]: starts the program on FILE, waits until the
# session holds PATTERN (none: SECONDS, 0.2 by default), sends SIGTERM, waits
# for the end. A signal that comes early is taken too: only its moment varies.
term() {
    "$program" "$1" >/dev/null 2>&1 &
    pid=$!
    if [ -n "$2" ]; then
        until_session "$2" 20 || echo "the session never held '$2'"
    else
        sleep "${3:-0.2}"
    fi
    kill -TERM $pid
    wait_end $pid 30
}
session_head() { head -3 "$(session_file)" | tr '\n' '|'; }

# A saved document open: the session names it, saved. The kills above may
# have left a session naming it already: without it, the wait below is for
# this run's own, and the signal never comes before its handler is set.
rm -rf "$sessions"
term "$work/mica.roata" "^variante 28$"
if [ "$code" != 0 ] || [ "$(field document "$(session_file)")" != "$work/mica.roata" ] || ! grep -q "^nesalvata 0$" "$(session_file)"; then
    echo "SIGTERM with a saved document: exit $code; session: $(session_head)"
    fail=1
fi
# While a large document is read: it ends once read, its session whole.
term "$work/mare.roata" ""
if [ "$code" != 0 ] || ! consistent; then
    echo "SIGTERM while reading: exit $code; session: $(session_head)"
    fail=1
fi
# Unsaved work (a calculator's file is no document): no question, the
# wheel kept unsaved.
term "$work/calculator.txt" "^variante 4$"
if [ "$code" != 0 ] || ! grep -q "^nesalvata 1$" "$(session_file)" || [ "$(field variante "$(session_file)")" != 4 ] ||
    grep -q "^document " "$(session_file)"; then
    echo "SIGTERM with unsaved work: exit $code; session: $(session_head)"
    fail=1
fi
# Opening a document over that unsaved wheel asks first; SIGTERM while the
# question is open ends the program, the unsaved wheel kept.
term "$work/mica.roata" "" 1
if [ "$code" != 0 ] || ! grep -q "^nesalvata 1$" "$(session_file)" || [ "$(field variante "$(session_file)")" != 4 ]; then
    echo "SIGTERM during the question: exit $code; session: $(session_head)"
    fail=1
fi
[ $fail = 0 ] && echo "session: every kill left a consistent session; SIGTERM ended the program keeping it"
exit $fail
