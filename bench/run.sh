#!/usr/bin/env bash
# Compares one run of `dotquad 127.0.0.1` with one run of `true`: wall time
# with hyperfine, and instructions with callgrind, whose counts repeat
# exactly for the same binary, input and environment. Works from any
# directory; builds the default preset first when there is no tool yet.
#
#   bench/run.sh [path/to/dotquad]      (default: build/default/dotquad)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
tool=$(realpath -m "${1:-$root/build/default/dotquad}")
baseline=$(command -v true)
for program in valgrind hyperfine; do
    command -v "$program" >/dev/null ||
        { echo "$0: needs $program: run $root/scripts/install-deps bench" >&2; exit 1; }
done
if [ ! -x "$tool" ]; then
    (cd "$root" && cmake --preset default >/dev/null &&
        cmake --build --preset default --target dotquad >/dev/null)
fi

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }'
}

tool_ir=$(instructions "$tool" 127.0.0.1)
true_ir=$(instructions "$baseline")

csv=$(mktemp)
trap 'rm -f "$csv"' EXIT
hyperfine --shell=none --warmup 50 --runs 1000 --export-csv "$csv" \
    "$tool 127.0.0.1" "$baseline" >&2

awk -F, -v tool_ir="$tool_ir" -v true_ir="$true_ir" '
    NR == 2 { tool_s = $2 }
    NR == 3 { true_s = $2 }
    END {
        printf "instructions: dotquad %d, true %d, ratio %.3f\n", tool_ir, true_ir, tool_ir / true_ir
        printf "wall time:    dotquad %.1f us, true %.1f us, ratio %.3f\n",
               tool_s * 1e6, true_s * 1e6, tool_s / true_s
    }' "$csv"
