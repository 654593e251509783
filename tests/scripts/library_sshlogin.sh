#!/usr/bin/env bash
# scripts/make-wheel-library.sh across machines: its jobs sent with GNU
# parallel's --sshlogin to "another machine", a private sshd on the loopback
# address whose logins live in a home of their own, and the library that
# comes back compared byte for byte with the one a local run makes (one
# thread and a step limit: each cell's search repeats exactly). Also: this
# machine and the other one in the same run, the other machine's home left
# as it was, every wheel checked by wheeltool verify, and a machine that
# cannot be reached failing the run without harm to the library.
#
#   library_sshlogin.sh SOURCE_DIR BUILD_DIR
#
# sshd runs as the user running the test, with its own host key, config and
# client key in a temporary folder; as root it needs /run/sshd, made here
# when missing and removed again. The real ~/.ssh is neither read nor
# written (checked). Skips (77) only when a program it needs is missing.
set -u
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
fail=0

for program in sshd ssh ssh-keygen parallel rsync perl bc; do
    command -v "$program" >/dev/null || [ -x "/usr/sbin/$program" ] ||
        { echo "$program not installed (scripts/install-deps.sh test): skipped"; exit 77; }
done
sshd=$(command -v sshd || echo /usr/sbin/sshd)

work=$(mktemp -d)
sshd_pid= made_privsep=
stop() {
    [ -n "$sshd_pid" ] && kill "$sshd_pid" 2>/dev/null && wait "$sshd_pid" 2>/dev/null
    [ -n "$made_privsep" ] && rmdir /run/sshd 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT

user=$(id -un)
real_ssh=$(getent passwd "$user" | cut -d: -f6)/.ssh
real_ssh_before=$(ls -la --time-style=full-iso "$real_ssh" 2>&1)

# The other machine: a home of its own, which every login starts in (the
# forced command below), with the test's key authorized.
other=$work/other-home
mkdir -p "$other" "$work/local-home"
ssh-keygen -q -t ed25519 -N '' -C test-host -f "$work/host_key"
ssh-keygen -q -t ed25519 -N '' -C test-client -f "$work/client_key"
cp "$work/client_key.pub" "$work/authorized_keys"
cat > "$work/login.sh" <<EOF
#!/bin/sh
echo "\$SSH_ORIGINAL_COMMAND" >> "$work/commands.log"
export HOME="$other"
cd "\$HOME" || exit 1
exec /bin/sh -c "\$SSH_ORIGINAL_COMMAND"
EOF
chmod +x "$work/login.sh"
if [ "$(id -u)" -eq 0 ] && [ ! -d /run/sshd ]; then
    mkdir -m 755 /run/sshd && made_privsep=1
fi

# A free port: sshd is started on one taken at random until one binds, so
# that no other program can take it between a check and the start.
port=
for _ in $(seq 20); do
    try=$((20000 + RANDOM % 40000))
    cat > "$work/sshd_config" <<EOF
Port $try
ListenAddress 127.0.0.1
HostKey $work/host_key
PidFile none
AuthorizedKeysFile $work/authorized_keys
StrictModes no
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
AllowUsers $user
ForceCommand $work/login.sh
MaxStartups 64
MaxSessions 64
EOF
    "$sshd" -D -e -f "$work/sshd_config" > "$work/sshd.log" 2>&1 &
    sshd_pid=$!
    for _ in $(seq 100); do
        grep -q "Server listening" "$work/sshd.log" && break
        kill -0 "$sshd_pid" 2>/dev/null || break
        sleep 0.1
    done
    if grep -q "Server listening" "$work/sshd.log"; then
        port=$try
        break
    fi
    kill "$sshd_pid" 2>/dev/null; wait "$sshd_pid" 2>/dev/null; sshd_pid=
    grep -q "Address already in use" "$work/sshd.log" || break
done
[ -n "$port" ] || { echo "FAIL: sshd does not start:"; cat "$work/sshd.log"; exit 1; }

echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$work/host_key.pub")" > "$work/known_hosts"
cat > "$work/ssh_config" <<EOF
Host other
    HostName 127.0.0.1
    Port $port
    User $user
    IdentityFile $work/client_key
    IdentitiesOnly yes
    UserKnownHostsFile $work/known_hosts
    GlobalKnownHostsFile /dev/null
    StrictHostKeyChecking yes
    BatchMode yes
    ConnectTimeout 10
    LogLevel ERROR
EOF
answer=$(ssh -F "$work/ssh_config" other 'echo "$HOME"' 2>&1)
[ "$answer" = "$other" ] || { echo "FAIL: no login to the test's sshd: $answer"; cat "$work/sshd.log"; exit 1; }

# A tree with the scripts and an empty library: the run writes the library
# beside the script, never into the sources' one. Small cells where the
# search shrinks the greedy's wheel, one thread, a step limit.
cells="6-11-5-4 6-13-6-4 5-12-4-3 6-12-4-3"
run() { # NAME [OPTION...]: a run of the script in a tree of its own
    local name=$1
    shift
    mkdir -p "$work/$name/scripts" "$work/$name/wheels/player/library"
    cp "$source_dir"/scripts/make-wheel-library.sh "$source_dir"/scripts/make-wheel-cell.sh "$work/$name/scripts/"
    (cd "$work/$name" && HOME=$work/local-home timeout 200 sh scripts/make-wheel-library.sh --threads 1 --steps 20000 \
        --seconds 60 --jobs 2 --filter "$cells" "$@" "$build_dir") > "$work/$name.log" 2>&1
}
library() { echo "$work/$1/wheels/player/library"; }

run here || { echo "FAIL: the local run failed:"; cat "$work/here.log"; fail=1; }
shipped=$(cd "$(library here)" && ls -- *.txt 2>/dev/null | wc -l)
[ "$shipped" -ge 3 ] || { echo "FAIL: the local run shipped $shipped wheels, expected at least 3"; fail=1; }
for wheel in "$(library here)"/*.txt; do
    "$build_dir/wheeltool/wheeltool" verify "$wheel" > /dev/null ||
        { echo "FAIL: $(basename "$wheel") from the local run does not keep its guarantee"; fail=1; }
done

# name|logins: each run's library must be the local run's, byte for byte.
while IFS='|' read -r name logins; do
    args=()
    IFS=',' read -ra list <<< "$logins"
    for login in "${list[@]}"; do args+=(--sshlogin "$login"); done
    : > "$work/commands.log"
    if ! run "$name" "${args[@]}"; then
        echo "FAIL: $name: the run failed:"; cat "$work/$name.log"; fail=1; continue
    fi
    diff -r "$(library here)" "$(library "$name")" > "$work/$name.diff" ||
        { echo "FAIL: $name: the library differs from the local run's:"; cat "$work/$name.diff"; fail=1; }
    # A job's wheel sent back from there: parallel's rsync of out/CELL.txt.
    remote=$(grep -c -- '--sender .* \./[0-9-]*\.txt$' "$work/commands.log")
    [ "$remote" -ge 1 ] || { echo "FAIL: $name: no job ran on the other machine"; fail=1; }
    case $logins in
    *:*) [ "$remote" -lt 4 ] || { echo "FAIL: $name: every job went to the other machine"; fail=1; } ;;
    *) [ "$remote" -eq 4 ] || { echo "FAIL: $name: $remote of 4 jobs ran on the other machine"; fail=1; } ;;
    esac
    left=$(cd "$other" && find . -mindepth 1)
    [ -z "$left" ] || { echo "FAIL: $name: left in the other machine's home: $left"; fail=1; }
done <<EOF
other|ssh -F $work/ssh_config other
both|ssh -F $work/ssh_config other,:
EOF

# A machine nobody answers on: the run fails, says so, and the library it
# had stays as it was.
mkdir -p "$work/unreachable/wheels/player"
cp -r "$(library here)" "$work/unreachable/wheels/player/"
sed -i 's/\t60\t/\t1\t/' "$(library unreachable)/table.tsv" # made shorter than asked: made again
sed "s/Port $port/Port 1/" "$work/ssh_config" > "$work/ssh_config_unreachable"
if run unreachable --sshlogin "ssh -F $work/ssh_config_unreachable other"; then
    echo "FAIL: a run on a machine nobody answers on succeeded"; fail=1
fi
grep -q "parallel ended with exit code" "$work/unreachable.log" ||
    { echo "FAIL: the failed run does not say so:"; cat "$work/unreachable.log"; fail=1; }
for wheel in "$(library here)"/*.txt; do
    cmp -s "$wheel" "$(library unreachable)/$(basename "$wheel")" ||
        { echo "FAIL: the failed run changed $(basename "$wheel")"; fail=1; }
done

[ "$(ls -la --time-style=full-iso "$real_ssh" 2>&1)" = "$real_ssh_before" ] ||
    { echo "FAIL: $real_ssh changed"; fail=1; }
[ $fail -eq 0 ] && echo "make-wheel-library.sh --sshlogin: the same library from the other machine"
exit $fail
