#!/usr/bin/env bash
# A wheel written where there is no room for it. A file rewritten in place
# (a second hard link, a folder without write access, another user's file
# written by root) stays as it was when the new wheel does not fit, and is
# rewritten whole when it fits but not twice (the new content staged
# elsewhere); improve's wheel, refused by -o and by standard output, is kept
# in a new file of its own in the user's folders, made for it alone, and
# named. On a small tmpfs where the tests run as root and may mount one
# (not in a package build: LOTOSUITE_TESTS_NO_MOUNTS=1); under a file-size
# limit everywhere.
tool=$(realpath "$1")
. "$(dirname "$0")/../support/scratch.sh"
disk="$work/disk"
mkdir "$disk"
trap 'mountpoint -q "$disk" && umount "$disk"; remove_work' EXIT
run="$work/run" # the runtime folder of these runs: the user's own, closed to others
mkdir -m 700 "$run"
export XDG_RUNTIME_DIR=$run
"$tool" make 6 12 5 4 -o "$work/old.txt"
"$tool" make 6 22 6 6 -o "$work/medium.txt" # 1.3 MB
same() { cmp -s "$1" "$2"; }
nothing_left() { [ -z "$(ls -A "$run")" ] && [ -z "$(find "$disk" -name '*.nou*' -o -name '.wheel-*')" ]; }

# prepare_KIND: F.txt on the disk, rewritten in place by `writer`; sets $attributes.
prepare_hard_link() {
    target="$disk/F.txt"; cp "$work/old.txt" "$target"; ln "$target" "$disk/G.txt"; writer=()
}
prepare_folder_without_write_access() {
    mkdir "$disk/ro"; target="$disk/ro/F.txt"; cp "$work/old.txt" "$target"; chmod 666 "$target"
    chmod 555 "$disk/ro"; chown nobody "$run"; writer=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
}
prepare_file_of_another_user() {
    target="$disk/F.txt"; cp "$work/old.txt" "$target"; chown nobody:nogroup "$target"; chmod 664 "$target"; writer=()
}
attributes() { stat -c '%i %h %U %G %a' "$target"; }

if [ "$(id -u)" -eq 0 ] && [ "${LOTOSUITE_TESTS_NO_MOUNTS:-}" != 1 ] && mount -t tmpfs -o size=2m,mode=755 tmpfs "$disk" 2>/dev/null; then
    for kind in hard_link folder_without_write_access file_of_another_user; do
        for wheel in "6 30 6 6" "6 22 6 6"; do
            rm -rf "${disk:?}"/* "$run"/*; chown root "$run"
            "prepare_$kind"
            before=$(attributes)
            # shellcheck disable=SC2086
            "${writer[@]}" "$tool" make $wheel -o "$target" 2>"$work/err"
            code=$?
            if [ "$wheel" = "6 30 6 6" ]; then # 10.8 MB on a 2 MB disk
                check "$kind, no room: the old wheel kept ($code, $(cat "$work/err"))" \
                    bash -c "[ $code -eq 2 ] && cmp -s '$target' '$work/old.txt'"
                grep -q "nu pot scrie in .*F.txt: discul este plin$" "$work/err" || { echo "FAILED: said $(cat "$work/err")"; fail=1; }
            else # 1.3 MB: room for the file, not for a second copy beside it
                check "$kind, room once: rewritten whole ($code, $(cat "$work/err"))" \
                    bash -c "[ $code -eq 0 ] && cmp -s '$target' '$work/medium.txt'"
            fi
            check "$kind: the same file, links, owner and mode ($(attributes))" [ "$(attributes)" = "$before" ]
            check "$kind: nothing left on the disk or in the runtime folder" nothing_left
        done
    done
    rm -rf "${disk:?}"/* "$run"/*; chown root "$run"

    # improve with -o on a full disk, standard output a file on it too
    # (the home there as well): the wheel goes to the runtime folder.
    head -c 2000000 /dev/zero >"$disk/filler" 2>/dev/null
    (cd "$disk" && HOME=$disk "$tool" improve 5 30 6 5 --steps 1 --threads 1 -o F.txt >out.txt 2>"$work/err")
    code=$?
    rescued=$(sed -n 's/.*desfasurata gasita este in \(.*\)$/\1/p' "$work/err")
    check "improve on a full disk: kept in the runtime folder ($code, $(tr '\n' ' ' <"$work/err"))" \
        bash -c "[ $code -eq 2 ] && [ '$(dirname "$rescued")' = '$run' ] && '$tool' verify '$rescued' >/dev/null"
    check "improve on a full disk: the kept file is the user's alone" [ "$(stat -c %a "$rescued" 2>/dev/null)" = 600 ]
    umount "$disk"
else
    echo "(a tmpfs needs root, and no package build: the full-disk cases are skipped)"
fi

# Under a file-size limit (1 MB): the same for any user.
rm -rf "${disk:?}"/* "$run"/*
prepare_hard_link
(ulimit -f 1000; exec "$tool" make 6 30 6 6 -o "$target") 2>"$work/err"
code=$?
check "hard link over the file-size limit: the old wheel kept ($code, $(cat "$work/err"))" \
    bash -c "[ $code -eq 2 ] && cmp -s '$target' '$work/old.txt' && cmp -s '$disk/G.txt' '$work/old.txt'"
check "hard link over the file-size limit: nothing left" nothing_left

# improve refused by -o and by standard output: the wheel goes to the first
# usable folder of the user's, in a new file made for it alone.
mkdir -m 777 "$work/open"; mkdir "$work/tmp"
while read -r runtime temporary expected; do
    [ "$runtime" = - ] && runtime=; [ "$temporary" = - ] && temporary=
    env XDG_RUNTIME_DIR="$runtime" TMPDIR="$temporary" "$tool" improve 6 12 6 4 --steps 1 --threads 1 \
        -o /dev/full >/dev/full 2>"$work/err"
    code=$?
    rescued=$(sed -n 's/.*desfasurata gasita este in \(.*\)$/\1/p' "$work/err")
    check "runtime '$runtime', TMPDIR '$temporary': kept in $expected ($code, $rescued)" \
        bash -c "[ $code -eq 2 ] && [ '$(dirname "$rescued")' = '$expected' ] && [ \"\$(stat -c %a '$rescued')\" = 600 ] &&
                 '$tool' verify '$rescued' >/dev/null"
    [ -n "$rescued" ] && rm -f "$rescued"
done <<EOF
$run        $work/tmp  $run
-           $work/tmp  $work/tmp
$work/open  $work/tmp  $work/tmp
run         tmp        /tmp
-           -          /tmp
EOF

# A file of the rescue's name made beforehand (by another user, open to
# all) is neither written nor named: the wheel goes to a new one.
mkdir -m 777 "$work/here"
(cd "$work/here" && exec bash -c 'name="wheeltool-improve-$$.txt"; : >"$name"; chmod 666 "$name"
    [ "$(id -u)" -eq 0 ] && chown nobody "$name"
    exec "$0" improve 6 12 6 4 --steps 1 --threads 1 >/dev/full' "$tool") 2>"$work/err"
rescued=$(sed -n 's/.*desfasurata gasita este in \(.*\)$/\1/p' "$work/err")
planted=$(ls "$work/here" | grep -v -x -F "$rescued")
check "a planted file of the rescue's name stays empty ($planted)" \
    bash -c "[ -n '$planted' ] && [ ! -s '$work/here/$planted' ] && [ \"\$(stat -c %a '$work/here/$planted')\" = 666 ]"
check "the wheel is in a new file of its own ($rescued)" \
    bash -c "[ -n '$rescued' ] && [ '$rescued' != '$planted' ] && [ \"\$(stat -c '%U %a' '$work/here/$rescued')\" = '$(id -un) 600' ] &&
             '$tool' verify '$work/here/$rescued' >/dev/null"
exit $fail
