#!/usr/bin/env bash
# Builds the Debian source package and, from it, the binary packages, as a
# Debian maintainer does, into OUT_DIR:
#  - the upstream tarball lotosuite_VERSION.orig.tar.xz holds the source
#    tree's files (those git knows or would add; outside a git checkout every
#    file but the build folders), debian/ aside; dpkg-source makes the
#    source package of it and debian/ (.dsc, .debian.tar.xz);
#  - the source package is unpacked into the empty folder
#    OUT_DIR/lotosuite-VERSION and dpkg-buildpackage builds there, as a
#    build machine does: the binary packages (debian/rules: CMake with
#    dpkg-buildflags' flags, every hardening feature on; the tests that need
#    no display run unless DEB_BUILD_OPTIONS holds nocheck), the .buildinfo
#    and the .changes of the whole;
#  - reproducibly: every date is the latest debian/changelog entry's
#    (SOURCE_DATE_EPOCH), file modes and owners in the tarball do not depend
#    on the umask or the user, and the folder's name is mapped away in what
#    the compiler records; two builds of one tree give the same bytes.
# usage: packaging/build-package.sh OUT_DIR [JOBS]
# The packages are left in OUT_DIR (OUT_DIR/lotosuite*.deb).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 OUT_DIR [JOBS]" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out_dir=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}

changelog=$source_dir/debian/changelog
name=$(dpkg-parsechangelog -l "$changelog" -S Source)
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
upstream=${version%-*}
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$changelog" -S Timestamp)}
export SOURCE_DATE_EPOCH

# The files of the tree, NUL-separated, relative to it, but those of OUT_DIR.
list_sources() {
    local inside=${out_dir#"$source_dir"/}
    [ "$inside" != "$out_dir" ] || inside=/
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
            (cd "$source_dir" && while IFS= read -r -d '' file; do
                 [ -e "$file" ] && [[ $file != "$inside"/* ]] && printf '%s\0' "$file"
             done)
    else
        (cd "$source_dir" && find . \( -path ./build -o -path './build-*' -o -path './obj-*' \
                                      -o -path "./$inside" \) -prune -o -type f -printf '%P\0')
    fi
}
# Files rw-r--r-- (rwxr-xr-x when executable), folders rwxr-xr-x, whatever
# the umask the tree was checked out or unpacked under.
normalize_modes() {
    chmod -R u+rwX,go+rX,go-w "$1"
}
# tar of the files named on standard input, the same bytes for the same files.
pack() {
    tar --create --format=gnu --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
        --numeric-owner --no-recursion --null --files-from=-
}

find "$out_dir" -maxdepth 1 -type f -name "$name*" -delete
stage=$out_dir/source
rm -rf "$stage" "${out_dir:?}/$name-$upstream"
mkdir -p "$stage/$name-$upstream"
list_sources | (cd "$source_dir" && pack) | tar -x -C "$stage/$name-$upstream"
normalize_modes "$stage"
(cd "$stage" && find "$name-$upstream" -path "$name-$upstream/debian" -prune -o -print0 | pack) |
    xz -6 -T1 >"$out_dir/${name}_$upstream.orig.tar.xz"
(cd "$out_dir" && dpkg-source -b "source/$name-$upstream")
rm -rf "$stage"

cd "$out_dir"
dpkg-source -x "${name}_$version.dsc" "$name-$upstream"
# dpkg-buildpackage makes the source package again from this tree.
normalize_modes "$name-$upstream"
cd "$name-$upstream"
dpkg-buildpackage -us -uc -j"$jobs"
