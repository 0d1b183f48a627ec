#!/usr/bin/env bash
# Builds the fuzzers (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs one of them.
#   scripts/fuzz.sh <target> <seconds>
#   scripts/fuzz.sh all <seconds>      every target, VEXOR_JOBS of them at a time
# The targets are the *Target.cpp files of fuzz/targets (ProjectFile,
# SolidFile, Insertion, VexorText, Vrml, SceneStream, NumberText, CodePage,
# BitmapFile, SettingsFile).
# A run starts from the checked-in corpus and reproducers and keeps what it
# finds in build/fuzz/corpus/<target>; an input that breaks a promise is
# written to build/fuzz/artifacts/<target>/ and fails the run. Check such an
# input in as fuzz/reproducers/<target>/<name> once it is mended.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh <target>|all <seconds>" >&2
  exit 2
fi
target=$1 seconds=$2
build=build/fuzz

CXX=clang++-14 cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "${VEXOR_JOBS:-$(nproc)}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer

run() {
  local t=$1
  local work="$build/corpus/$t" artifacts="$build/artifacts/$t"
  mkdir -p "$work" "$artifacts"
  local inputs=(fuzz/corpus/"$t")
  [ -d fuzz/reproducers/"$t" ] && inputs+=(fuzz/reproducers/"$t")
  # Inputs up to 16 KB: long enough for long lines and many solids, short
  # enough to keep a run fast. New finds go to the first folder only.
  if ! "$build/${t}Fuzzer" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" \
      "$work" "${inputs[@]}" >"$build/$t.log" 2>&1; then
    echo "FAILED: $t (see $build/$t.log and $artifacts/)" >&2
    tail -n 40 "$build/$t.log" >&2
    return 1
  fi
  echo "$t: $(grep -ah 'stat::number_of_executed_units' "$build/$t.log" | awk '{s += $2} END {print s}') runs"
}

if [ "$target" = all ]; then
  export -f run
  export build seconds
  ls fuzz/targets | sed 's/Target\.cpp$//' |
    xargs -P "${VEXOR_JOBS:-$(nproc)}" -I{} bash -c 'run {}'
else
  run "$target"
fi
