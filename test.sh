#!/usr/bin/env bash
# Installs what is missing, checks the include directions of the layers, the
# README's folder table against the tree and that the core names controls
# only through model/ControlNames.h, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, checks that run.sh starts the program the build
# makes, and runs every test. GUI tests run under a virtual X server with
# Mesa's software OpenGL. Then every fuzz target runs for a short while
# (VEXOR_FUZZ_SECONDS, 30 by default) from its checked-in corpus. The build,
# the tests and the fuzz targets run VEXOR_JOBS at a time (all processors by
# default).
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD

./scripts/install-deps.sh
./scripts/check-includes.sh
./scripts/check-readme-folders.sh
./scripts/check-control-names.sh

build=build/sanitize
# Clang and its linker: most of a test file's compile is parsing the test
# framework's and Qt's headers, which Clang does faster (a clean build takes
# about 60% of GCC's time), and a two-core machine feels it most. Line tables
# only (-g1): the sanitizers' reports need files and lines, not variables.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVEXOR_SANITIZE=ON >/dev/null
cmake --build "$build" --parallel "${VEXOR_JOBS:-$(nproc)}"
./scripts/check-run-script.sh "$build"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LIBGL_ALWAYS_SOFTWARE=1
export QT_QPA_PLATFORM=xcb

cd "$build"
# Each test program's time follows the run, longest first, also after a
# failure: the log shows where the time goes.
status=0
ctest --output-on-failure --parallel "${VEXOR_JOBS:-$(nproc)}" --timeout 600 | tee ctest.log || status=$?
echo "Test programs by time:"
awk '/ Test +#[0-9]+: / { for (i = 5; i < NF; ++i) if ($(i + 1) == "sec") {
       outcome = $(i - 1); sub(/^[.*]+/, "", outcome); printf "%9.2f s  %s  %s\n", $i, $4, outcome } }' ctest.log |
  sort -rn
[ "$status" -eq 0 ] || exit "$status"

cd "$root"
./scripts/fuzz.sh all "${VEXOR_FUZZ_SECONDS:-30}"
