#!/usr/bin/env bash
# Builds the Debian packages (packaging/CMakeLists.txt) as Debian builds its
# own, into BUILD_DIR, which is configured for it:
#  - compiled and linked with dpkg-buildflags' flags, all hardening on:
#    stack protector, fortified functions, format checks, read-only
#    relocations bound at start (relro, bind now), position-independent;
#  - reproducibly: SOURCE_DATE_EPOCH is the last commit's time (the
#    changelog's date outside a git checkout), the source and build folders
#    are mapped away in what the compiler records, and every date in the
#    packages is that time; two builds of one commit give the same bytes.
# usage: packaging/build-package.sh BUILD_DIR [JOBS]
# The packages are left in BUILD_DIR (BUILD_DIR/lotosuite*.deb).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [JOBS]" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
build_dir=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null ||
                        dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Timestamp)
fi
export SOURCE_DATE_EPOCH

# dpkg-buildflags maps the folder it runs in to "." (reproducible=+fixfilepath);
# the build folder may lie elsewhere, so it is mapped too, after (the
# compiler takes the last map that matches).
cd "$source_dir"
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
map="-ffile-prefix-map=$build_dir=build"
# CMake does not read CPPFLAGS: the preprocessor's flags (fortify) go with
# the compiler's.
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTS=OFF \
      -DBUILD_WINDOW=ON -DBUILD_DEMOS=ON \
      -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS $map" \
      -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" \
      -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
# Only what the packages hold: no benchmarks.
cmake --build "$build_dir" -j "$jobs" \
      --target wheeltool wheelcalc wheelstudio cointoss lottodraws compressed_docs
rm -f "$build_dir"/*.deb
(cd "$build_dir" && cpack -G DEB)
