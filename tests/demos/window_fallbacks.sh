#!/usr/bin/env bash
# When the window cannot be opened the program says so in one line on
# standard error and ends with code 1, instead of running on unseen. A screen
# exactly 800 x 600 gets the borderless window.
set -u
program=$1
fail=0

# No display at all.
output=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 timeout 10 "$program" 2>&1)
code=$?
lines=$(printf '%s\n' "$output" | grep -c .)
echo "no display: exit $code, '$output'"
[ $code -eq 1 ] && [ "$lines" -eq 1 ] || fail=1

# A screen smaller than the drawing area.
output=$(XVFB_SCREEN=640x480x24 bash -c '. "$0"; timeout 10 "$1" 2>&1; echo "exit $?"' \
    "$(dirname "$0")/../support/xvfb.sh" "$program")
echo "640 x 480: $output"
printf '%s\n' "$output" | grep -q "exit 1" || fail=1
printf '%s\n' "$output" | grep -q "smaller than the 800 x 600" || fail=1

# A screen just the size of the drawing area: borderless, filling it.
output=$(XVFB_SCREEN=800x600x24 bash -c '
    . "$0"
    "$1" & pid=$!
    window=$(timeout 10 xdotool search --sync --name "CAP SAU PAJURA|LOTO 6/49" | head -1)
    xdotool getwindowgeometry "$window"
    xdotool key --window "$window" space
    wait_exit $pid 2
    echo "exit $exit_code"' "$(dirname "$0")/../support/xvfb.sh" "$program")
echo "800 x 600: $output"
printf '%s\n' "$output" | grep -q "Geometry: 800x600" || fail=1
printf '%s\n' "$output" | grep -q "exit 0" || fail=1
exit $fail
