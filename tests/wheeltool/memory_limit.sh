#!/usr/bin/env bash
# Under a memory limit (ulimit -v) a command that cannot have the memory it
# needs says so in one Romanian line and exits 2, never aborting (134);
# improve searches on the threads that can start, on its own when none can.
# The limit is set from what the program needs to start (a build with a
# sanitizer, which cannot run under one, is skipped: exit 77).
# Usage: memory_limit.sh WHEELTOOL
tool=$1
. "$(dirname "$0")/../support/scratch.sh"
cd "$work" || exit 1

# under KB COMMAND...: the command under a limit of KB kilobytes of address space.
under() { local limit=$1; shift; bash -c 'ulimit -v "$0" && exec "$@"' "$limit" "$tool" "$@"; }
# The least limit it starts under, to within 1 MB.
low=1000 high=1000000
under $high --version >/dev/null 2>&1 || { echo "skipped: $tool does not start under a memory limit"; exit 77; }
while [ $((high - low)) -gt 1000 ]; do
    middle=$(((low + high) / 2))
    if under $middle --version >/dev/null 2>&1; then high=$middle; else low=$middle; fi
done
# 8 MB more: every command below needs above 20 MB more for its input.
limit=$((high + 8000))
echo "the program starts under $high KB; the commands run under $limit KB"

numbers=$(seq -s, 1 30)
"$tool" make 6 30 6 6 -o all.txt # 10.8 MB, 593,775 tickets
yes 1,2,3,4,5,6 | head -n 1500000 >draws.csv # 18 MB, 1,500,000 draws
echo 1,2,3,4,5,6 >draw.csv
"$tool" make 6 15 6 4 --numbers 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15 -o small.roata
while read -r command words; do
    read -ra arguments <<<"$words"
    under $limit "$command" "${arguments[@]}" >out 2>err
    code=$?
    check "$command $words: exit $code, '$(head -c 200 err)'" \
        bash -c "[ $code -eq 2 ] && [ \"\$(cat err)\" = 'wheeltool: nu am destula memorie pentru $command' ]"
done <<CASES
verify all.txt
wins all.txt
fill all.txt --numbers $numbers
check all.txt --numbers $numbers --draw 1,2,3,4,5,6
history all.txt --numbers $numbers --draws draw.csv
history small.roata --draws draws.csv
stats draws.csv
CASES

# improve: no thread can start when each thread's stack (the stack limit,
# 4 GB here) is beyond the memory limit; the search runs on the program's
# own thread, and what it writes is whole.
bash -c 'ulimit -s 4000000 && ulimit -v 1000000 && exec "$@"' _ "$tool" improve 6 16 6 4 --steps 2000 --threads 1 \
    --stats -o found.txt >out 2>err
code=$?
check "improve, no thread can start: exit $code, '$(head -c 300 err)'" \
    bash -c "[ $code -eq 0 ] && grep -q '^  fire de cautare: 1\$' err && '$tool' verify found.txt >/dev/null"
exit $fail
