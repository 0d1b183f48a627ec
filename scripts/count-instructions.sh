#!/usr/bin/env bash
# Instructions a routine executes in one benchmark run, counted by Valgrind's
# callgrind over every thread, so that a size ratio does not depend on the
# caches or the machine's load as timings do:
#
#   scripts/count-instructions.sh <benchmark program> <benchmark name> <routine>
#   scripts/count-instructions.sh build/release/bench/model/editing/editing_bench \
#       DeleteSelectedFaces/100000 'DeleteFacesCommand*'
#
# The benchmark runs one iteration twice, counting up to the routine's call
# and up to its return; the difference is the routine with everything it
# starts. The routine must run once per iteration.
set -euo pipefail
[[ $# -eq 3 ]] || { sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
program=$1 name=$2 routine=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The instructions counted up to the dump the option names.
count_until() {
  valgrind --tool=callgrind --callgrind-out-file="$work/$1.%p" "--$1=$routine" \
    "$program" --benchmark_filter="^$name\$" --benchmark_min_time=0.001 >/dev/null 2>&1
  local dumps=("$work/$1".*.1)
  [[ -f ${dumps[0]} ]] || { echo "$routine did not run in $name" >&2; exit 1; }
  sed -n 's/^totals: //p' "${dumps[0]}"
}

before=$(count_until dump-before)
after=$(count_until dump-after)
echo $((after - before))
