#!/usr/bin/env bash
# A reader that stops reading (| head) is no error: a listing ends quietly,
# with its command's own exit code and nothing on standard error, whether
# the reader went before the first write or after the first line. improve,
# which holds a found wheel, keeps it in a file of its own and says where.
# Usage: reader_gone.sh WHEELTOOL
tool=$1
. "$(dirname "$0")/../support/scratch.sh"
cd "$work" || exit 1

"$tool" make 6 15 6 4 --numbers 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15 -o mea.roata
# 3,000 draws: history's listing is larger than a pipe holds.
awk 'BEGIN { for (i = 0; i < 3000; ++i) { b = i * 7 % 44; print b + 1 "," b + 2 "," b + 3 "," b + 4 "," b + 5 "," b + 6 } }' >draws.csv

# into_gone_reader COMMAND...: the command with standard output a pipe whose
# reader has already ended; its exit code, standard error in err.
into_gone_reader() {
    local pipe code
    exec {pipe}> >(:)
    wait $!
    "$tool" "$@" >&$pipe 2>err
    code=$?
    exec {pipe}>&-
    return $code
}

while read -r expected words; do
    read -ra command <<<"$words"
    "$tool" "${command[@]}" >all 2>/dev/null
    into_gone_reader "${command[@]}"
    code=$?
    check "$words, its reader gone: exit $code, quiet ($(head -c 100 err))" \
        bash -c "[ $code -eq $expected ] && [ ! -s err ]"
    first=$("$tool" "${command[@]}" 2>err | head -1; echo "${PIPESTATUS[0]}")
    check "$words | head -1: the first line, exit $(tail -1 <<<"$first"), quiet ($(head -c 100 err))" \
        bash -c "[ '$(tail -1 <<<"$first")' -eq $expected ] && [ ! -s err ] &&
                 [ '$(head -1 <<<"$first")' = '$(head -1 all)' ]"
done <<'CASES'
0 make 6 30 6 6
0 make 6 15 6 4 --numbers 3,8,12,17,21,25,30,33,38,41,44,49,5,9,14
0 library
0 history mea.roata --draws draws.csv
0 history mea.roata --draws draws.csv --csv
0 stats draws.csv --game 6/49
0 fill mea.roata
0 wins mea.roata
0 budget --lei 100 --count 15
0 check mea.roata --draw 1,2,3,4,5,6
0 verify mea.roata
1 verify mea.roata --prize 5
0 --help
CASES

# improve: a reader gone before the search is said at once; one that goes
# while the wheel is written leaves the wheel in a file named on stderr.
into_gone_reader improve 6 15 6 4 --seconds 1 --threads 1
code=$?
check "improve, its reader gone before: exit $code, said ($(cat err))" \
    bash -c "[ $code -eq 2 ] && grep -q '^wheeltool: nimeni nu mai citeste iesirea standard; dati -o FISIER$' err"
"$tool" improve 6 30 6 6 --seconds 0 --threads 1 2>err | head -1 >/dev/null
code=${PIPESTATUS[0]}
rescued=$(sed -n 's/^wheeltool: nu pot scrie la iesirea standard; desfasurata gasita este in //p' err)
check "improve | head -1: exit $code, the wheel kept in '$rescued'" \
    bash -c "[ $code -eq 2 ] && [ -n '$rescued' ] && '$tool' verify '$rescued' >/dev/null"
exit $fail
