#!/usr/bin/env bash
# README.md and the tree agree: every repository path it names exists (each
# `quoted` word or link target whose first folder is one of the tree's own),
# so that a file moved or renamed cannot leave the README pointing at
# nothing; and its Layout names every room, as `ROOM/`: each top-level
# folder and each folder of the libraries', the programs' with rooms and the
# tests'. Paths of the build tree and of an installed system (build/...,
# /usr/share/..., ~/.local/...) are not the tree's, and are left alone.
# Usage: readme_paths.sh SOURCE_DIR
set -euo pipefail
cd "$1"
missing=0
checked=0
while IFS= read -r path; do
    first=${path%%/*}
    if [[ $path == */* && -n $first && $first != build* && -d $first ]]; then
        checked=$((checked + 1))
        if [ ! -e "$path" ]; then
            echo "README.md names $path, which is not in the tree" >&2
            missing=$((missing + 1))
        fi
    fi
done < <(grep -o '`[^` ]*`' README.md | tr -d '`'; grep -o '](\([^)]*\))' README.md | sed 's/^](//; s/)$//')
echo "$checked paths checked, $missing missing"
# A reading that finds nearly nothing has stopped reading the README.
[ "$checked" -ge 30 ] || exit 1

unnamed=0
rooms=0
for room in */ wheels/*/ wheels/player/*/ wheelstudio/*/ wheeltool/*/ qtapp/*/ tests/*/; do
    # A build tree in the source (build/, the package's obj-*/) is no room.
    [[ $room != build* && ! -e ${room}CMakeCache.txt ]] || continue
    rooms=$((rooms + 1))
    if ! grep -qF "\`$room\`" README.md; then
        echo "README.md's Layout does not name $room" >&2
        unnamed=$((unnamed + 1))
    fi
done
echo "$rooms rooms, $unnamed not named"
[ "$missing" -eq 0 ] && [ "$unnamed" -eq 0 ]
