#!/usr/bin/env bash
# Starts the real wheelcalc under Xvfb, presses "Calculeaza", then "Sfarsit",
# and expects exit code 0; its window must carry the class of its desktop
# entry and its icon.
set -u
program=$1
. "$(dirname "$0")/../support/xvfb.sh"

"$program" >/tmp/wheelcalc-smoke.$$ 2>&1 &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name "Calculator desfasurate LOTO" | head -1)
[ -n "$window" ] || { echo "no window"; kill $pid; exit 1; }
identity_ok=1
xprop -id "$window" WM_CLASS | grep -q '"ro.lotosuite.wheelcalc"' || { echo "WM_CLASS: $(xprop -id "$window" WM_CLASS)"; identity_ok=0; }
xprop -id "$window" _NET_WM_ICON | grep -q "Icon (128 x 128)" || { echo "no 128 x 128 icon"; identity_ok=0; }
xdotool mousemove --window "$window" 44 131 click 1 # Calculeaza
sleep 0.5
xdotool mousemove --window "$window" 248 131 click 1 # Sfarsit
wait_exit $pid 5
code=$exit_code
rm -f /tmp/wheelcalc-smoke.$$
echo "exit: $code"
[ "$code" = 0 ] && [ $identity_ok = 1 ]
