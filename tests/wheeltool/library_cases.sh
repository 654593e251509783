#!/usr/bin/env bash
# The ready-made wheels as a player's wheeltool meets them: copied to another
# folder, it looks where the packages put them and in $XDG_DATA_DIRS, and
# says once when it finds none; a damaged cell (cut, another cell's wheel, a
# FIFO, /dev/zero, a folder, a file far too large) is never read as a wheel,
# never waited on, and said once, the greedy's wheel given instead.
tool=$1
share=$(cd "$(dirname "$tool")/../share/lotosuite" && pwd)
. "$(dirname "$0")/../support/scratch.sh"
mkdir -p "$work/copy/bin"
cp "$tool" "$work/copy/bin/wheeltool"
copy="$work/copy/bin/wheeltool"
said() { grep -c "$1" "$work/err"; }

# Nowhere: beside the copy, in $XDG_DATA_DIRS and in /usr/share there is none.
if [ -e /usr/share/lotosuite/wheels ]; then
    echo "skipped: the library is installed in /usr/share, so a copied program finds it"
else
    XDG_DATA_DIRS="$work/nowhere" timeout 60 "$copy" best 6 15 6 4 -o "$work/best.txt" 2>"$work/err"
    code=$?
    check "copied, no library: exit $code, the greedy's wheel ($(head -1 "$work/err"))" \
        bash -c "[ $code -eq 0 ] && grep -q '^metoda lacoma: 26 de variante' '$work/err'"
    check "... said once, with where it looked ($(tail -1 "$work/err"))" \
        bash -c "[ $(said 'nu gasesc biblioteca de desfasurate gata facute') -eq 1 ] &&
                 grep -q '$work/copy/share/lotosuite/wheels, $work/nowhere/lotosuite/wheels, /usr/share/lotosuite/wheels' '$work/err'"
    XDG_DATA_DIRS="$work/nowhere" timeout 60 "$copy" library >"$work/out" 2>"$work/err"
    check "library: 0 listed, and said" \
        bash -c "grep -q 'Loto 6/49: 0 desfasurate gata facute' '$work/out' && [ $(said 'nu gasesc biblioteca') -eq 1 ]"
fi

# Found in a folder of $XDG_DATA_DIRS, as a package under another prefix puts it.
mkdir -p "$work/data-dirs/lotosuite"
ln -s "$share/wheels" "$work/data-dirs/lotosuite/wheels"
ln -s "$share/pieces" "$work/data-dirs/lotosuite/pieces"
XDG_DATA_DIRS="$work/nowhere:$work/data-dirs" timeout 60 "$copy" best 6 15 6 4 -o "$work/best.txt" 2>"$work/err"
check "found through \$XDG_DATA_DIRS: $(cat "$work/err")" \
    bash -c "[ \"\$(cat '$work/err')\" = 'din biblioteca: 19 variante, cea mai mica cunoscuta 19' ]"

# Each kind of damage to the cell 6-15-6-4, the others of the library as shipped.
cell=6-15-6-4.txt
damage() {
    local folder=$work/damaged-$1/lotosuite
    mkdir -p "$folder/wheels"
    ln -s "$share/pieces" "$folder/pieces"
    local file=$folder/wheels/$cell
    case $1 in
        cut) head -c 200 "$share/wheels/$cell" >"$file" ;;
        other) cp "$share/wheels/6-15-5-4.txt" "$file" ;;
        fifo) mkfifo "$file" ;;
        zero) ln -s /dev/zero "$file" ;;
        folder) mkdir "$file" ;;
        large) { cat "$share/wheels/$cell"; head -c 14000000 /dev/zero | tr '\0' '\n'; } >"$file" ;;
    esac
    echo "$work/damaged-$1"
}
for kind in cut other fifo zero folder large; do
    dirs=$(damage $kind)
    XDG_DATA_DIRS="$dirs" timeout 60 "$copy" best 6 15 6 4 -o "$work/best.txt" 2>"$work/err"
    code=$?
    check "damaged cell, $kind: exit $code, the greedy's wheel, said once ($(tail -1 "$work/err"))" \
        bash -c "[ $code -eq 0 ] && grep -q '^metoda lacoma: 26 de variante' '$work/err' &&
                 [ $(said "desfasurata gata facuta $dirs/lotosuite/wheels/$cell este deteriorata; nu o folosesc: ") -eq 1 ] &&
                 '$copy' verify '$work/best.txt' >/dev/null"
done
exit $fail
