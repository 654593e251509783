#!/usr/bin/env bash
# The wheel library's and wheeltool's tests again, in a Debug build with the
# asserts on, AddressSanitizer and UndefinedBehaviorSanitizer: a read past
# an array, a use after free, a leak, an overflowing int, a shift too far or
# a broken assert ends the test that caused it, with the stack, where the
# release build passes quietly over it.
#   sanitized_build.sh SOURCE_DIR BUILD_DIR [MAX_JOBS]
# BUILD_DIR is kept between runs, so that a second run compiles only what
# changed. Built: what has no window (the library's layers, wheeltool,
# librarytool, the benchmarks' tools, their tests). Run: every test of that
# build but those labelled display, service, package, slow-build (this one
# and the clang build) and heavy (tests/CMakeLists.txt says which and why).
# Jobs: LOTOSUITE_JOBS (make test's JOBS), else the cores, at most MAX_JOBS.
set -u
source_dir=$1
build=$2
jobs=${LOTOSUITE_JOBS:-$(nproc)}
[ $# -ge 3 ] && [ "$jobs" -gt "$3" ] && jobs=$3
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
# -O1, as the sanitizers' authors advise: five times quicker than -O0 over these
# tests, the same checks. Debug keeps NDEBUG undefined: the asserts run.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
mkdir -p "$build"
# Configured every run (a second or two), so that a change to these options
# reaches a kept folder too.
cmake -S "$source_dir" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" \
    -DBUILD_WINDOW=OFF -DBUILD_DEMOS=OFF -DBUILD_TESTS=ON \
    "-DCMAKE_CXX_FLAGS=$sanitize" "-DCMAKE_EXE_LINKER_FLAGS=$sanitize" >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
SECONDS=0
cmake --build "$build" -j "$jobs" >"$build/build.log" 2>&1 ||
    { grep -E "error" -A3 "$build/build.log" | head -60; exit 1; }
echo "built in $SECONDS s with $jobs jobs"
# Every UBSan report is fatal already (-fno-sanitize-recover); ASan's
# always is. Leaks are reported at exit and fail the test too.
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build" && ctest --output-on-failure -j "$jobs" -LE '^(display|service|package|slow-build|heavy)$'
