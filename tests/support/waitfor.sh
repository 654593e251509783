# wait_for SECONDS COMMAND...: until COMMAND succeeds, polled; false if it never does.
# Each step waits for what it needs, not a fixed time: a loaded machine is slow.
# Source it.
wait_for() {
    local limit=$(($1 * 10)) tenths=0
    shift
    until "$@"; do
        [ $tenths -ge $limit ] && return 1
        sleep 0.1
        tenths=$((tenths + 1))
    done
}
