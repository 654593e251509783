# What the suite's scripts share; source it. A scratch folder of the run's
# own ($work, removed at the end: a script that needs more at the end sets
# its own trap and calls remove_work), the wheels improve keeps for the
# player kept in it, and check DESCRIPTION CONDITION... which says ok or
# FAILED and counts a failure in $fail.
set -u
work=$(mktemp -d)
chmod 755 "$work" # ordinary users' runs work in it too
remove_work() { chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"; }
trap remove_work EXIT
export XDG_DATA_HOME="$work/data"
fail=0
check() {
    if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi
}
