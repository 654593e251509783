#!/usr/bin/env bash
# Under a file-size limit (ulimit -f) a write past it fails as a full disk
# does: the program says so and goes on; improve's wheel is rescued to
# standard output; a file already there keeps its old content. Never the end
# of the program by SIGXFSZ (exit 153) with nothing said.
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
fail=0
check() { # check DESCRIPTION CONDITION...
    if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi
}
# bash counts ulimit -f in blocks of 1024 bytes: 6/20 "4 if 6" takes more.
# Standard output is a pipe, which the limit does not touch.
limited() {
    (ulimit -f 1; exec "$tool" "$@") 2>"$work/err" | cat >"$work/out"
    echo "${PIPESTATUS[0]}" >"$work/code"
}

limited make 6 20 6 4 -o "$work/mare.txt"
check "make: exit 2, not killed ($(cat "$work/code"))" [ "$(cat "$work/code")" = 2 ]
check "make: the limit named ($(cat "$work/err"))" grep -q "^wheeltool: nu pot scrie in .*mare.txt: fisierul ar fi prea mare$" "$work/err"
check "make: nothing left behind" [ -z "$(ls -A "$work" | grep -v '^out$\|^err$\|^code$')" ]

echo "the old wheel" >"$work/vechi.txt"
limited improve 6 20 6 4 --steps 1 --threads 1 --seed 1 -o "$work/vechi.txt"
check "improve: exit 2, not killed ($(cat "$work/code"))" [ "$(cat "$work/code")" = 2 ]
check "improve: the wheel rescued ($(head -1 "$work/err"))" \
    grep -q "fisierul ar fi prea mare; desfasurata urmeaza la iesirea standard" "$work/err"
check "improve: the rescued wheel is whole" bash -c "'$tool' verify /dev/stdin <'$work/out' >/dev/null"
check "improve: the old file kept" [ "$(cat "$work/vechi.txt")" = "the old wheel" ]
exit $fail
