#!/usr/bin/env bash
# Starts a demonstration under Xvfb, sends it a key and expects it to end with
# exit code 0 within a second, having printed nothing.
set -u
program=$1
. "$(dirname "$0")/../support/xvfb.sh"

output=$(mktemp)
"$program" >"$output" 2>&1 &
pid=$!
name=$(basename "$program")
title=$([ "$name" = cointoss ] && echo "CAP SAU PAJURA" || echo "LOTO 6/49")
window=$(timeout 10 xdotool search --sync --name "$title" | head -1)
[ -n "$window" ] || { echo "no window"; kill $pid; exit 1; }
sleep 0.5 # let it animate
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --window "$window" space
xdotool key space
wait_exit $pid 1
code=$exit_code
printed=$(cat "$output")
rm -f "$output"
echo "exit: $code; printed: '${printed}'"
[ "$code" = 0 ] && [ -z "$printed" ]
