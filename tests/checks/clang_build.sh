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
# Sources clang 14 cannot compile yet (a lambda capturing a structured
# binding) whose fix comes with the restructuring of their folders: every
# other file must build, and each of these must still fail here; once one
# builds (or moves), take it off the list.
pending=(wheeltool/budget.cpp tests/wheelstudio/studio_test.cpp)
SECONDS=0
cmake --build "$build" -j "$jobs" -- "${keep_going[@]}" >"$build/build.log" 2>&1
built=$?
echo "built in $SECONDS s with $jobs jobs"
if [ $built -ne 0 ]; then
    # The sources the errors are in, and the steps that failed.
    failing=$(sed -n "s|^${source_dir%/}/\([^:]*\):[0-9]*:[0-9]*: error: .*|\1|p" "$build/build.log" | sort -u)
    unexplained=$(sed -n 's/^FAILED: //p' "$build/build.log" | while read -r step; do
        explained=0
        for file in "${pending[@]}"; do
            [[ $step == */$(basename "$file").o ]] && grep -qx "$file" <<<"$failing" && explained=1
        done
        [ $explained -eq 1 ] || echo "$step"
    done)
    if [ -n "$unexplained" ] || [ -z "$failing" ] || grep -qvxF -f <(printf '%s\n' "${pending[@]}") <<<"$failing"; then
        grep -E "^[^ ]+:[0-9]+:[0-9]+: (error|warning)" -A3 "$build/build.log" | head -60
        echo "FAILED: clang could not build:"
        sed -n 's/^FAILED: //p' "$build/build.log"
        exit 1
    fi
fi
for file in "${pending[@]}"; do
    if ! grep -qx "$file" <<<"${failing:-}"; then
        echo "FAILED: clang builds $file now (or it is gone): take it off the pending list of $0"
        exit 1
    fi
    echo "pending: $file does not build with clang 14 yet (its fix comes with its folder's restructuring)"
done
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
