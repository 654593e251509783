#!/usr/bin/env bash
# Builds the fuzz harnesses (tests/fuzz) with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer (the asserts on), and
# runs each in turn with its corpus:
#   fuzz.sh [SECONDS_EACH [NAME...]]
# SECONDS_EACH (default 180) of fuzzing per harness; 0 runs each over its
# corpus once, without fuzzing. NAMEs choose harnesses (wheelfile,
# document, draws_649, ..., wheeltool, session); all without.
# Environment: FUZZ_DIR the build folder (default build-fuzz, kept between
# runs: a second run compiles only what changed), JOBS the build's jobs,
# PARALLEL how many harnesses fuzz at once (default 1).
# Inputs a harness finds that reach new code go to FUZZ_DIR/corpus/NAME,
# never into the tree's seeds; an input that breaks a harness is kept as
# FUZZ_DIR/crashes/NAME-crash-... (or -timeout-, -oom-, -leak-) and said
# at the end (exit 1). It runs again by hand: FUZZ_DIR/fuzz/fuzz_NAME FILE.
# An input that took more than 10 s but ended well (NAME-slow-unit-...,
# under the sanitizers a wheel of 30 numbers may) is said, not a failure.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-180}
[ $# -gt 0 ] && shift
build=$(realpath -m "${FUZZ_DIR:-$root/build-fuzz}")
jobs=${JOBS:-${LOTOSUITE_JOBS:-$(nproc)}}
parallel=${PARALLEL:-1}

command -v clang++ >/dev/null || { echo "clang++ is not installed (scripts/install-deps.sh tools)"; exit 77; }
runtime=$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-$(uname -m).a
[ -f "$runtime" ] || { echo "clang's libFuzzer is not installed (libclang-rt-14-dev: scripts/install-deps.sh tools)"; exit 77; }

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
mkdir -p "$build"
# Configured every run (a second or two), so that a change to these options
# reaches a kept folder too. -O1 -g without NDEBUG: the asserts run.
CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" -DFUZZ=ON -DBUILD_TESTS=OFF -DBUILD_DEMOS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" \
    "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link $sanitize" "-DCMAKE_EXE_LINKER_FLAGS=$sanitize" \
    >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
# Only the harnesses named are built (the session's needs the window's
# rooms, the others only the library and wheeltool's).
targets=(fuzz_harnesses)
[ $# -gt 0 ] && targets=("${@/#/fuzz_}")
SECONDS=0
cmake --build "$build" -j "$jobs" --target "${targets[@]}" >"$build/build.log" 2>&1 ||
    { grep -E "error" -A3 "$build/build.log" | head -60; exit 1; }
echo "built in $SECONDS s with $jobs jobs"

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
    for harness in "$build"/fuzz/fuzz_*; do harnesses+=("${harness##*/fuzz_}"); done
fi
mkdir -p "$build/corpus" "$build/crashes" "$build/logs"
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# run NAME: one harness, its log in logs/NAME.log, a line of what it did.
run() {
    local name=$1 program=$build/fuzz/fuzz_$1 options=()
    local log=$build/logs/$name.log grown=$build/corpus/$name
    [ -x "$program" ] || { echo "$name: no such harness"; return 1; }
    mkdir -p "$grown"
    # draws_649 and the other games: the seeds and words of draws.
    local format=$name
    [ -d "$root/tests/fuzz/corpus/$format" ] || format=${name%%_*}
    local seeds=$root/tests/fuzz/corpus/$format dictionary=$root/tests/fuzz/$format.dict
    [ -f "$dictionary" ] && options+=("-dict=$dictionary")
    # A draws line may be 4096 characters and one more.
    [[ $name == draws_* ]] && options+=(-max_len=12000)
    if [ "$seconds" -eq 0 ]; then
        options+=(-runs=0)
    else
        options+=("-max_total_time=$seconds")
    fi
    rm -f "$build/crashes/$name"-*
    # -timeout: a run longer than this is a fault too. Under the sanitizers
    # the greedy is some thirty times slower: a wheel of 30 numbers that
    # wheeltool makes in a second may take 30 here (improve is held to a
    # second by its harness); nothing else should take long.
    local timeout=30
    [ "$name" = wheeltool ] && timeout=120
    "$program" "${options[@]}" "-timeout=$timeout" -rss_limit_mb=2560 -print_final_stats=1 \
        "-artifact_prefix=$build/crashes/$name-" "$grown" "$seeds" >"$log" 2>&1
    local code=$?
    local runs coverage features found slow
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)
    found=$(find "$build/crashes" -name "$name-*" ! -name "$name-slow-unit-*" | tr '\n' ' ')
    slow=$(find "$build/crashes" -name "$name-slow-unit-*" | wc -l)
    features=$(find "$grown" -type f | wc -l)
    printf '%-12s %10s runs  %-20s corpus %5s  ' "$name" "${runs:-?}" "${coverage:-}" "$features"
    [ "$slow" -gt 0 ] && printf '%s slow (%s) ' "$slow" "$build/crashes/$name-slow-unit-*"
    if [ -n "$found" ] || [ $code -ne 0 ]; then
        echo "BROKEN (exit $code): ${found}see $log"
        return 1
    fi
    echo "nothing broke"
}

failed=0
running=0
for name in "${harnesses[@]}"; do
    if [ "$parallel" -gt 1 ]; then
        run "$name" &
        running=$((running + 1))
        if [ $running -ge "$parallel" ]; then
            wait -n || failed=1
            running=$((running - 1))
        fi
    else
        run "$name" || failed=1
    fi
done
while [ $running -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
exit $failed
