#!/usr/bin/env bash
# Starts a demonstration under Xvfb, sends it a key and expects it to end with
# exit code 0 within a second, having printed nothing. Its window must carry
# the class of its desktop entry and its icon.
set -u
program=$1
. "$(dirname "$0")/../support/xvfb.sh"

output=$(mktemp)
"$program" >"$output" 2>&1 &
pid=$!
name=$(basename "$program")
title=$([ "$name" = cointoss ] && echo "CAP SAU PAJURA" || echo "LOTO 6/49")
window=$(timeout 10 xdotool search --sync --onlyvisible --name "$title" | head -1)
[ -n "$window" ] || { echo "no window"; kill $pid; exit 1; }
sleep 0.5 # let it animate
# The window names its desktop entry and carries the program's icon.
identity_ok=1
xprop -id "$window" WM_CLASS | grep -q "\"ro.lotosuite.$name\"" || { echo "WM_CLASS: $(xprop -id "$window" WM_CLASS)"; identity_ok=0; }
xprop -id "$window" _NET_WM_ICON | grep -q "Icon (128 x 128)" || { echo "no 128 x 128 icon"; identity_ok=0; }
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --window "$window" space
xdotool key space
wait_exit $pid 1
code=$exit_code
printed=$(cat "$output")
rm -f "$output"
echo "exit: $code; printed: '${printed}'"
[ "$code" = 0 ] && [ -z "$printed" ] && [ $identity_ok = 1 ]
