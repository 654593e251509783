#!/usr/bin/env bash
# Builds the Debian packages twice from scratch, as `make package` does, in
# two fresh build folders of different names, and compares them byte for
# byte: two builds of one commit must give the same packages. Two full
# builds: run by hand, not by ctest.
# usage: tests/packaging/rebuild_identical.sh [WORK_DIR]
set -u
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$(mktemp -d)}
mkdir -p "$work"
for build in first second; do
    rm -rf "${work:?}/$build"
    # No compiler cache: each build compiles every file itself.
    env -u CMAKE_CXX_COMPILER_LAUNCHER CCACHE_DISABLE=1 \
        bash "$source_dir/packaging/build-package.sh" "$work/$build" >"$work/$build.log" 2>&1 ||
        { tail -30 "$work/$build.log"; exit 1; }
done
fail=0
first=$(cd "$work/first" && ls *.deb)
second=$(cd "$work/second" && ls *.deb)
[ "$first" = "$second" ] || { echo "not the same packages: $first / $second"; fail=1; }
for deb in $first; do
    if cmp "$work/first/$deb" "$work/second/$deb"; then
        echo "identical: $deb $(sha256sum <"$work/first/$deb" | cut -c1-16)"
    else
        fail=1
    fi
done
exit $fail
