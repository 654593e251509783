#!/usr/bin/env bash
# Runs a real Qt program (wheelstudio or wheelcalc) on a private Wayland
# compositor (weston, headless) as on a Wayland desktop, no platform forced,
# and checks that it talks Wayland itself (its window, with its app id, in
# the client's own protocol log, WAYLAND_DEBUG) rather than going through
# X; that a platform the user chose is kept; and that a compositor that does
# not answer, or dies under the open window, ends it in time with exit code
# 1 and one line. One row per case below. Skips (77) only when weston
# cannot start here at all.
set -u
program=$(realpath "$1")
name=$(basename "$program")
app_id=ro.lotosuite.$name
xvfb="$(dirname "$(realpath "$0")")/../support/xvfb.sh"
fail=0

command -v weston >/dev/null || { echo "weston not installed: skipped"; exit 77; }
work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
weston_pid=
stop_weston() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    weston_pid=
}
trap 'stop_weston; rm -rf "$work"' EXIT

# start_weston SOCKET: a compositor listening on XDG_RUNTIME_DIR/SOCKET,
# instead of any before it.
start_weston() {
    stop_weston
    weston --backend=headless-backend.so --socket="$1" --idle-time=0 --log="$work/weston.log" \
        >/dev/null 2>&1 &
    weston_pid=$!
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/$1" ] && return 0
        kill -0 "$weston_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "weston does not start: skipped"
    tail -5 "$work/weston.log"
    exit 77
}

# The program's own lines on standard error: without the protocol log's.
own_lines() {
    grep -v '^\[ *[0-9]*\.[0-9]*\] ' "$work/err"
}

# Waits up to 20 s for the program's window to be drawn on the compositor:
# its toplevel named by the app id, and a buffer attached to a surface.
window_drawn() {
    for _ in $(seq 200); do
        if grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$work/err" &&
            grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/err"; then
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# wait_end SECONDS: sets code to the program's exit code, or "timeout".
wait_end() {
    local tenths=0
    while kill -0 "$pid" 2>/dev/null; do
        if [ $tenths -ge $(($1 * 10)) ]; then
            kill -9 "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
            code=timeout
            return
        fi
        sleep 0.1
        tenths=$((tenths + 1))
    done
    wait "$pid"
    code=$?
}

report() {
    local label=$1 result=$2
    [ "$result" = ok ] || fail=1
    printf '%-44s %-7s %s\n' "$label" "$result" "$(own_lines | head -1)"
}

# native LABEL ENV...: the program started with these variables on the
# compositor, which is then killed under its window: drawn through Wayland,
# then exit 1 with one line saying the display was lost.
native() {
    local label=$1
    shift
    env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" WAYLAND_DEBUG=client \
        "$program" 2>"$work/err" &
    pid=$!
    if ! window_drawn; then
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        report "$label: native window" FAILED
        return
    fi
    report "$label: native window" ok
    stop_weston
    wait_end 10
    if [ "$code" = 1 ] && [ "$(own_lines | grep -c .)" -eq 1 ] &&
        own_lines | grep -q "^$name: legatura cu ecranul s-a pierdut"; then
        report "$label: compositor dies" ok
    else
        report "$label: compositor dies (exit $code)" FAILED
        own_lines
    fi
}

# A Wayland desktop names its compositor in WAYLAND_DISPLAY; an X display
# (XWayland's) is usually there too. With a private Xvfb as that X display,
# X11 would work: the program must still choose Wayland.
(
    [ -f "$xvfb" ] && command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77
    . "$xvfb" >/dev/null
    trap 'stop_weston; kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null' EXIT
    start_weston lotosuite-wayland
    native "WAYLAND_DISPLAY and DISPLAY" WAYLAND_DISPLAY=lotosuite-wayland DISPLAY="$DISPLAY"
    exit $fail
)
case $? in
0) ;;
77) echo "Xvfb or xdotool not installed: the case with an X display too skipped" ;;
*) fail=1 ;;
esac

start_weston lotosuite-wayland
native "WAYLAND_DISPLAY only" WAYLAND_DISPLAY=lotosuite-wayland
# A session that says it is Wayland, without WAYLAND_DISPLAY: the
# compositor's default socket.
start_weston wayland-0
native "XDG_SESSION_TYPE=wayland" XDG_SESSION_TYPE=wayland
stop_weston

# The user's choice of platform is kept: offscreen draws nothing anywhere,
# so the compositor sees no client.
start_weston lotosuite-wayland
env -u DISPLAY WAYLAND_DISPLAY=lotosuite-wayland QT_QPA_PLATFORM=offscreen WAYLAND_DEBUG=client \
    "$program" 2>"$work/err" &
pid=$!
sleep 3
if kill -0 "$pid" 2>/dev/null && ! grep -q 'wl_display@1' "$work/err"; then
    report "QT_QPA_PLATFORM=offscreen kept" ok
else
    report "QT_QPA_PLATFORM=offscreen kept" FAILED
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
stop_weston

# No compositor behind WAYLAND_DISPLAY, and no X display: one line, exit 1.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=lotosuite-nobody "$program" 2>"$work/err" &
pid=$!
wait_end 10
if [ "$code" = 1 ] && [ "$(own_lines | grep -c .)" -eq 1 ] &&
    own_lines | grep -q "^$name: nu pot deschide fereastra: ecranul Wayland lotosuite-nobody nu raspunde$"; then
    report "compositor not answering" ok
else
    report "compositor not answering (exit $code)" FAILED
    own_lines
fi
exit $fail
