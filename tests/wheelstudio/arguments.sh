#!/usr/bin/env bash
# wheelstudio's command line, as a Qt program reads it: --help and --version
# print and end the program, without a display too; an unknown option (or
# one without its value) is one line and exit 2 whether there is a display
# or not, Qt's own options are taken; without a display a right command line
# is exit 1 with the display's line.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work
fail=0
# With the offscreen platform (a display, as far as the program can tell),
# or with none at all (NO_DISPLAY=1: no DISPLAY, WAYLAND_DISPLAY nor
# QT_QPA_PLATFORM).
expect() { # expect CODE STDOUT_LINE STDERR_LINE ARGUMENTS... (lines: grep -x patterns, "" for nothing)
    local code=$1 out=$2 err=$3
    shift 3
    local platform=(QT_QPA_PLATFORM=offscreen)
    if [ -n "${NO_DISPLAY:-}" ]; then platform=(-u QT_QPA_PLATFORM); fi
    env -u DISPLAY -u WAYLAND_DISPLAY "${platform[@]}" timeout 10 "$program" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    local ok=1
    [ $got -eq "$code" ] || ok=0
    if [ -n "$out" ]; then grep -qx -- "$out" "$work/out" || ok=0; else [ ! -s "$work/out" ] || ok=0; fi
    if [ -n "$err" ]; then grep -qx -- "$err" "$work/err" && [ "$(wc -l <"$work/err")" -eq 1 ] || ok=0
    else [ ! -s "$work/err" ] || ok=0; fi
    if [ $ok -eq 1 ]; then
        echo "ok: wheelstudio $* (exit $got${NO_DISPLAY:+, no display})"
    else
        echo "FAILED: wheelstudio $*${NO_DISPLAY:+ (no display)}: exit $got; out: $(head -2 "$work/out"); err: $(head -2 "$work/err")"
        fail=1
    fi
}
expect 0 "Folosire: wheelstudio \[OPTIUNE\]... \[FISIER\]" "" --help
expect 0 "Folosire: wheelstudio \[OPTIUNE\]... \[FISIER\]" "" -h
expect 0 "Folosire: wheelstudio \[OPTIUNE\]... \[FISIER\]" "" roata.roata --help
expect 0 "wheelstudio [0-9]*\.[0-9]*\.[0-9]*" "" --version
expect 0 "wheelstudio [0-9]*\.[0-9]*\.[0-9]*" "" -platform offscreen --version
expect 2 "" "wheelstudio: optiune necunoscuta: --frob; vezi wheelstudio --help" --frob
expect 2 "" "wheelstudio: optiune necunoscuta: --frob; vezi wheelstudio --help" -style fusion --frob
expect 2 "" "wheelstudio: optiunea -style are nevoie de o valoare; vezi wheelstudio --help" -style
# The same without any display: the command line is read before one is opened.
for bad in --bogus -x "--bogus mea.roata" "-platform xcb --bogus"; do
    # shellcheck disable=SC2086
    NO_DISPLAY=1 expect 2 "" "wheelstudio: optiune necunoscuta: --\?[a-z]*; vezi wheelstudio --help" $bad
done
NO_DISPLAY=1 expect 0 "wheelstudio [0-9]*\.[0-9]*\.[0-9]*" "" --bogus --version
NO_DISPLAY=1 expect 1 "" "wheelstudio: nu pot deschide fereastra: .*" mea.roata
NO_DISPLAY=1 expect 1 "" "wheelstudio: nu pot deschide fereastra: .*" -style fusion
# Every word of the help is Romanian: none of Qt's English ones.
"$program" --help | grep -qE "Usage|Options|Displays|Arguments" && { echo "FAILED: English in --help"; fail=1; }
exit $fail
