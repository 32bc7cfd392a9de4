# shellcheck shell=bash
# Sourced by .ci/run: CI's work as named stages, timed, in lanes that run
# side by side.
#
#   stage NAME COMMAND [ARG...]   runs COMMAND, its output to NAME's log,
#                                 which is printed whole when it ends; the
#                                 status is COMMAND's
#   lane NAME [--after LANE]... FUNCTION [ARG...]
#                                 runs FUNCTION (a series of stages) in the
#                                 background, once each LANE named has
#                                 passed; it stops at its first failing stage
#   await LANE                    in a lane: waits until LANE has ended, and
#                                 fails unless it passed
#   wait_lanes                    waits for every lane, prints the table of
#                                 stages, and fails if any lane failed
#   stop_lanes                    ends the lanes still running (for an
#                                 EXIT trap)
#   why NAME TEXT                 what NAME's time goes to, and why it
#                                 cannot shrink; printed under the table
#
# STAGES_DIR (made by the caller) holds the logs and each lane's status.
# A stage's CPU time is its processes' own, reaped by it: a daemon it left
# running (a wineserver) is not counted.

STAGES_START=$(date +%s)

# Sets cpu to the CPU time, in hundredths of a second, of this shell's
# children that have ended. Not in a command substitution: that is another
# shell, and `times` reads its own.
children_cpu() {
    local file=$STAGES_DIR/.times.$BASHPID
    times >"$file"
    cpu=$(awk 'NR == 2 {
        n = 0
        for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); n += t[1] * 6000 + t[2] * 100 }
        printf "%d\n", n
    }' "$file")
}

stage() {
    local name=$1 start cpu cpu_before status=0
    shift
    start=$(date +%s)
    children_cpu
    cpu_before=$cpu
    echo "$name $LANE $start" >>"$STAGES_DIR/started"
    # In the background, so that a shell function's set -e holds (it does
    # not in a test such as ||), and wait's status is the command's.
    "$@" </dev/null >"$STAGES_DIR/$name.log" 2>&1 &
    STAGE_PID=$!
    wait $STAGE_PID || status=$?
    STAGE_PID=""
    local end
    end=$(date +%s)
    children_cpu
    cpu=$(((cpu - cpu_before + 50) / 100))
    echo "$name $LANE $((end - start)) $cpu $status" >>"$STAGES_DIR/ended"
    # One stage's log at a time, whole, whatever the other lanes print.
    {
        flock 9
        echo "==> $name ($LANE): $([ $status -eq 0 ] && echo passed || echo "FAILED, status $status")" \
            "in $((end - start)) s, at $((end - STAGES_START)) s"
        cat "$STAGES_DIR/$name.log"
        echo "<== $name"
    } 9>"$STAGES_DIR/print.lock"
    return $status
}

await() {
    while [ ! -e "$STAGES_DIR/lane.$1" ]; do sleep 1; done
    [ "$(cat "$STAGES_DIR/lane.$1")" -eq 0 ] || { echo "==> lane $LANE: lane $1 failed"; return 1; }
}

LANE=main
STAGE_PID=""
lanes=()
lane() {
    local name=$1 after=()
    shift
    while [ "${1:-}" = --after ]; do
        after+=("$2")
        shift 2
    done
    (
        set -e
        LANE=$name
        trap 'echo $? >"$STAGES_DIR/lane.$LANE"' EXIT
        trap '[ -z "$STAGE_PID" ] || kill -TERM "$STAGE_PID" 2>/dev/null; exit 143' TERM
        for other in "${after[@]}"; do
            await "$other"
        done
        "$@"
    ) &
    lanes+=("$!:$name")
}

why() {
    echo "$1 $2" >>"$STAGES_DIR/why"
}

stop_lanes() { # only lanes not yet reaped, whose ids are still theirs
    local entry
    for entry in "${lanes[@]}"; do
        kill -TERM "${entry%%:*}" 2>/dev/null || true
    done
}

wait_lanes() {
    local entry failed=()
    for entry in "${lanes[@]}"; do
        wait "${entry%%:*}" || failed+=("${entry#*:}")
    done
    # Reaped, so their ids may be another's now: stop_lanes must not use them.
    lanes=()
    local total=$(($(date +%s) - STAGES_START))
    echo
    echo "Stages (wall time; lanes run side by side, on $(nproc) CPUs):"
    local row='  %-22s %-15s %6s %6s %6s  %s\n'
    # shellcheck disable=SC2059
    printf "$row" stage lane start wall cpu result
    local name lane_ start seconds cpu status cpus=0
    while read -r name lane_ start; do
        read -r _ _ seconds cpu status < <(grep "^$name " "$STAGES_DIR/ended" || echo "$name - - - -")
        case $status in
        0) status=passed ;;
        -) status="did not end" ;;
        *) status="FAILED ($status)" ;;
        esac
        [ "$cpu" = - ] || cpus=$((cpus + cpu))
        # shellcheck disable=SC2059
        printf "$row" "$name" "$lane_" "$((start - STAGES_START))" "$seconds" "$cpu" "$status"
    done <"$STAGES_DIR/started"
    # shellcheck disable=SC2059
    printf "$row" total "" "" "$total" "$cpus" \
        "$([ ${#failed[@]} -eq 0 ] && echo passed || echo "FAILED: lane ${failed[*]}")"
    if [ -s "$STAGES_DIR/why" ]; then
        echo "Where the time of these stages goes, and why it cannot shrink:"
        while read -r name text; do
            ! grep -q "^$name " "$STAGES_DIR/started" || echo "$name: $text" | fold -s -w 72 | sed 's/ *$//; 1s/^/  /; 1!s/^/      /'
        done <"$STAGES_DIR/why"
    fi
    [ ${#failed[@]} -eq 0 ]
}
