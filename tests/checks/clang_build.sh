#!/usr/bin/env bash
# The whole tree built by a second compiler (clang, -Wall -Wextra with
# warnings as errors), and the wheels of its wheelbench compared with this
# build's byte for byte: what one compiler lets through, the other may not.
#   clang_build.sh SOURCE_DIR GCC_WHEELBENCH CLANG_BUILD_DIR [MAX_JOBS]
# Every target is built: the library's layers, the programs (the Qt ones
# too), the benchmarks and the tests, without debug information. The build
# folder is kept between runs, so a second run compiles only what changed.
# Jobs: LOTOSUITE_JOBS (make test's JOBS), else the cores, at most MAX_JOBS.
set -u
source_dir=$1
gcc_bench=$2
build=$3
jobs=${LOTOSUITE_JOBS:-$(nproc)}
[ $# -ge 4 ] && [ "$jobs" -gt "$4" ] && jobs=$4
command -v clang++ >/dev/null || { echo "clang++ is not installed (scripts/install-deps.sh test)"; exit 1; }
generator=() keep_going=(-k)
command -v ninja >/dev/null && generator=(-G Ninja) keep_going=(-k 0)
mkdir -p "$build"
# Configured every run (a second or two), so that a change to these options
# reaches a kept folder too. -Werror reaches every file compiled, moc's and
# rcc's too; Qt's and GoogleTest's headers are system headers, whose
# warnings are not ours to mend.
CXX=clang++ cmake -S "$source_dir" -B "$build" "${generator[@]}" -DBUILD_WINDOW=ON -DBUILD_DEMOS=ON \
    -DBUILD_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS=-Werror >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
SECONDS=0
if ! cmake --build "$build" -j "$jobs" -- "${keep_going[@]}" >"$build/build.log" 2>&1; then
    grep -E "^[^ ]+:[0-9]+:[0-9]+: (error|warning)" -A3 "$build/build.log" | head -60
    echo "FAILED: clang could not build:"
    sed -n 's/^FAILED: //p' "$build/build.log"
    exit 1
fi
echo "built in $SECONDS s with $jobs jobs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for wheel in "6 30 6 4" "5 30 5 3" "6 24 6 5" "6 16 6 2"; do
    # shellcheck disable=SC2086
    "$gcc_bench" $wheel "$work/gcc.txt" >/dev/null && "$build/bench/wheelbench" $wheel "$work/clang.txt" >/dev/null
    if cmp -s "$work/gcc.txt" "$work/clang.txt"; then
        echo "ok: $wheel the same from both compilers"
    else
        echo "FAILED: $wheel differs between the compilers"
        fail=1
    fi
done
exit $fail
