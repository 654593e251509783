#!/usr/bin/env bash
# Starts the real wheelstudio under Xvfb with fresh settings, picks seven
# numbers on the grid, presses "Genereaza", and quits with Ctrl+Q: the unsaved
# wheel is asked about, "Inapoi" (Escape) keeps the window, "Renunta la ea"
# (Alt+R) ends it with exit code 0. The window must carry the class of its
# desktop entry and its icon.
set -u
program=$1
. "$(dirname "$0")/../support/xvfb.sh"
export XDG_CONFIG_HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"' EXIT

. "$(dirname "$0")/../support/waitfor.sh"

"$program" >"$XDG_RUNTIME_DIR/out" 2>&1 &
pid=$!
# Mapped windows only: Qt's hidden client leader carries the program's name too.
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Atelier desfasurate LOTO$" | head -1)
[ -n "$window" ] || { echo "no window"; kill $pid; exit 1; }
sleep 0.5
identity_ok=1
xprop -id "$window" WM_CLASS | grep -q '"ro.lotosuite.wheelstudio"' || { echo "WM_CLASS: $(xprop -id "$window" WM_CLASS)"; identity_ok=0; }
xprop -id "$window" _NET_WM_ICON | grep -q "Icon (128 x 128)" || { echo "no 128 x 128 icon"; identity_ok=0; }
# The grid has a fixed size at the left: its buttons are where they are whatever the window.
for x in 36 70 104 138 172 206 240; do
    xdotool mousemove --window "$window" $x 97 click 1 # 1 .. 7
done
xdotool windowfocus --sync "$window" key alt+g # Genereaza
# The wheel is in when the title names its document: "fara nume", marked
# unsaved, then the program's name.
has_wheel() { xdotool getwindowname "$window" | grep -q '^fara nume\* .* Atelier desfasurate LOTO$'; }
wait_for 20 has_wheel || { echo "no wheel: title '$(xdotool getwindowname "$window")'"; identity_ok=0; }
conf=$(cat "$XDG_CONFIG_HOME/lotosuite/ro.lotosuite.wheelstudio.conf" 2>/dev/null)
echo "$conf" | grep -q 'numbers="1,2,3,4,5,6,7"' || { echo "numbers not picked: $conf"; identity_ok=0; }
# answer KEY: presses KEY in the question about the unsaved wheel (the one
# window titled just "Atelier desfasurate LOTO" once the main one has a
# wheel); there is no window manager to give it the focus.
question() {
    dialog=$(xdotool search --onlyvisible --name "^Atelier desfasurate LOTO$" | grep -v "^$window$" | tail -1)
    [ -n "$dialog" ]
}
answer() {
    local dialog
    wait_for 20 question || { echo "no question about the unsaved wheel"; identity_ok=0; return; }
    xdotool windowfocus --sync "$dialog" key "$1"
    wait_for 20 eval '! question' || { echo "the question stayed after $1"; identity_ok=0; }
}
xdotool windowfocus --sync "$window" key ctrl+q
answer Escape # Inapoi: the window stays
kill -0 $pid 2>/dev/null || { echo "Inapoi did not keep the window"; identity_ok=0; }
xdotool windowfocus --sync "$window" key ctrl+q
answer alt+r # Renunta la ea
wait_exit $pid 20
code=$exit_code
echo "exit: $code; printed: '$(grep -v XDG_RUNTIME_DIR "$XDG_RUNTIME_DIR/out")'"
[ "$code" = 0 ] && [ $identity_ok = 1 ]
