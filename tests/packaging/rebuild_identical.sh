#!/usr/bin/env bash
# Builds the Debian packages twice from scratch, as `make package` does, in
# two fresh folders of different names, and compares them byte for byte: two
# builds of one tree must give the same packages. The first is built under
# umask 002 with the tests run at build time, the second under umask 022
# without them (nocheck): neither the umask nor running the tests may change
# a byte. The source package (.orig.tar.xz, .debian.tar.xz, .dsc) is
# compared too; the .buildinfo and .changes name the build's environment and
# are not. Two full builds: run by hand, not by ctest.
# usage: [JOBS=N] tests/packaging/rebuild_identical.sh [WORK_DIR]
set -u
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$(mktemp -d)}
mkdir -p "$work"
jobs=${JOBS:-$(nproc)}
for row in "first 002" "second-build 022"; do
    read -r build mask <<<"$row"
    rm -rf "${work:?}/$build"
    options=${DEB_BUILD_OPTIONS:-}
    [ "$build" = first ] || options="$options nocheck"
    # No compiler cache: each build compiles every file itself.
    (umask "$mask" && env -u CMAKE_CXX_COMPILER_LAUNCHER CCACHE_DISABLE=1 DEB_BUILD_OPTIONS="$options" \
        bash "$source_dir/packaging/build-package.sh" "$work/$build" "$jobs") >"$work/$build.log" 2>&1 ||
        { tail -30 "$work/$build.log"; exit 1; }
    echo "$build: umask $mask, DEB_BUILD_OPTIONS='$options'; $(grep -E 'tests passed|tests failed' "$work/$build.log" || echo 'no tests run')"
done
fail=0
first=$(cd "$work/first" && ls *.deb *.dsc *.tar.xz)
second=$(cd "$work/second-build" && ls *.deb *.dsc *.tar.xz)
[ "$first" = "$second" ] || { echo "not the same files: $first / $second"; fail=1; }
for file in $first; do
    if cmp "$work/first/$file" "$work/second-build/$file"; then
        echo "identical: $(sha256sum "$work/first/$file" | cut -c1-64) $file"
    else
        fail=1
    fi
done
exit $fail
