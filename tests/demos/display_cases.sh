#!/usr/bin/env bash
# Runs a real program (cointoss, lottodraws, wheelcalc or wheelstudio) where a display is
# missing, too small or goes away, and checks that it ends by itself in time
# with the expected exit code and, on failure, exactly one line on standard
# error. One row per case below; the X servers are private Xvfb instances.
set -u
program=$(realpath "$1")
name=$(basename "$program")
xvfb="$(dirname "$(realpath "$0")")/../support/xvfb.sh"
case $name in
cointoss) title="CAP SAU PAJURA" ;;
lottodraws) title="LOTO 6/49" ;;
wheelstudio) title="Atelier desfasurate LOTO" ;;
*) title="Calculator desfasurate LOTO" ;;
esac
demo=0
[ "$name" = cointoss ] || [ "$name" = lottodraws ] && demo=1
fail=0

# run_under SCREEN ACTION: starts the program under a new Xvfb of that size,
# waits for its window, does ACTION to it and prints "exit CODE" and stderr.
run_under() {
    XVFB_SCREEN=$1 XDG_RUNTIME_DIR="$TMPDIR_CASE/runtime" bash -c '
        . "$0"
        "$1" 2>"$TMPDIR_CASE/err" & pid=$!
        window=$(timeout 10 xdotool search --sync --onlyvisible --name "$2" | head -1)
        sleep 0.5
        case $3 in
        key) xdotool key --window "$window" space ;;
        kill-server) kill "$xvfb_pid" ;;
        destroy-window) xdotool windowclose "$window" ;;
        geometry) xdotool getwindowgeometry "$window"; xdotool key --window "$window" space ;;
        none) ;;
        esac
        wait_exit $pid 5
        echo "exit $exit_code"' "$xvfb" "$program" "$title" "$2" 2>/dev/null
}

# check CASE EXPECTED_CODE OUTPUT [PATTERN]: the exit code, one stderr line
# when it failed, and the pattern in what was printed.
check() {
    local label=$1 expected=$2 output=$3 pattern=${4:-}
    local code lines
    code=$(printf '%s\n' "$output" | sed -n 's/^exit //p' | tail -1)
    lines=$(grep -c . "$TMPDIR_CASE/err")
    local result=ok
    [ "$code" = "$expected" ] || result=FAILED
    if [ "$expected" != 0 ] && [ "$lines" -ne 1 ]; then result=FAILED; fi
    if [ -n "$pattern" ] && ! { printf '%s\n' "$output"; cat "$TMPDIR_CASE/err"; } | grep -q "$pattern"; then
        result=FAILED
    fi
    [ $result = ok ] || fail=1
    printf '%-30s exit %-7s %s  %s\n' "$label" "$code" "$result" "$(head -1 "$TMPDIR_CASE/err")"
}

TMPDIR_CASE=$(mktemp -d)
export TMPDIR_CASE
# A desktop session has its runtime folder; without it Qt warns on stderr.
mkdir -m 700 "$TMPDIR_CASE/runtime"
trap 'rm -rf "$TMPDIR_CASE"' EXIT

# No display at all, and a display that nothing answers: the user's default
# environment, no driver or platform forced.
for display in unset :99; do
    if [ $display = unset ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u QT_QPA_PLATFORM \
            timeout 10 "$program" 2>"$TMPDIR_CASE/err"
    else
        env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u QT_QPA_PLATFORM DISPLAY=$display \
            timeout 10 "$program" 2>"$TMPDIR_CASE/err"
    fi
    check "display $display" 1 "exit $?" "nu pot deschide fereastra"
done

command -v Xvfb >/dev/null && command -v xdotool >/dev/null ||
    { echo "Xvfb or xdotool not installed: the remaining cases skipped"; exit $fail; }

if [ $demo -eq 1 ]; then
    check "X server goes away" 1 "$(run_under 1024x768x24 kill-server)" "legatura cu ecranul s-a pierdut"
    check "window destroyed" 1 "$(run_under 1024x768x24 destroy-window)" "legatura cu ecranul s-a pierdut"
    check "screen 640 x 480" 1 "$(run_under 640x480x24 none)" "mai mic decat desenul de 800 x 600"
    # Just the size of the drawing area: borderless, filling it.
    check "screen 800 x 600" 0 "$(run_under 800x600x24 geometry)" "Geometry: 800x600"
else
    check "X server goes away" 1 "$(run_under 1024x768x24 kill-server)" "legatura cu ecranul s-a pierdut"
fi
exit $fail
