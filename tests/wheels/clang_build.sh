#!/usr/bin/env bash
# The wheel library and wheelbench built by a second compiler (clang,
# warnings as errors), and their wheels compared with this build's byte for
# byte: what one compiler lets through, the other may not.
#   clang_build.sh SOURCE_DIR GCC_WHEELBENCH CLANG_BUILD_DIR
# Only what the comparison needs is built: every layer of the library (so
# each is compiled by clang) and the one tool, without the programs, the
# tests or debug information. The build folder is kept between runs, so a
# second run compiles only what changed.
set -u
source_dir=$1
gcc_bench=$2
build=$3
command -v clang++ >/dev/null || { echo "clang++ is not installed (scripts/install-deps.sh test)"; exit 1; }
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
# Configured every run (a second or two), so that a change to these options
# reaches a kept folder too.
CXX=clang++ cmake -S "$source_dir" -B "$build" "${generator[@]}" -DBUILD_WINDOW=OFF -DBUILD_DEMOS=OFF \
    -DBUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS=-Werror >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log"; rm -rf "$build"; exit 1; }
cmake --build "$build" -j "$(nproc)" --target wheels_player_document wheels_player_sources wheels_player_draws \
    wheels_player_analysis wheels_search wheelbench >"$build.log" 2>&1 ||
    { grep -E "error|warning" -A3 "$build.log" | head -40; exit 1; }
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
