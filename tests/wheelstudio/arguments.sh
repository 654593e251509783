#!/usr/bin/env bash
# wheelstudio's command line, as a Qt program reads it: --help and --version
# print and end the program, without a display too; an unknown option is one
# line and exit 2, Qt's own options are taken.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work
fail=0
expect() { # expect CODE STDOUT_LINE STDERR_LINE ARGUMENTS... (lines: grep -x patterns, "" for nothing)
    local code=$1 out=$2 err=$3
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 10 "$program" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    local ok=1
    [ $got -eq "$code" ] || ok=0
    if [ -n "$out" ]; then grep -qx -- "$out" "$work/out" || ok=0; else [ ! -s "$work/out" ] || ok=0; fi
    if [ -n "$err" ]; then grep -qx -- "$err" "$work/err" && [ "$(wc -l <"$work/err")" -eq 1 ] || ok=0
    else [ ! -s "$work/err" ] || ok=0; fi
    if [ $ok -eq 1 ]; then
        echo "ok: wheelstudio $* (exit $got)"
    else
        echo "FAILED: wheelstudio $*: exit $got; out: $(head -2 "$work/out"); err: $(head -2 "$work/err")"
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
# Every word of the help is Romanian: none of Qt's English ones.
"$program" --help | grep -qE "Usage|Options|Displays|Arguments" && { echo "FAILED: English in --help"; fail=1; }
exit $fail
