#!/usr/bin/env bash
# Every repository path README.md names exists: each `quoted` word or link
# target whose first folder is one of the tree's own must be in the tree,
# so that a file moved or renamed cannot leave the README pointing at
# nothing. Paths of the build tree and of an installed system (build/...,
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
[ "$checked" -ge 30 ] && [ "$missing" -eq 0 ]
