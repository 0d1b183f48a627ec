#!/usr/bin/env bash
# Checks that the program run.sh starts is the one the build makes: the path
# after run.sh's `exec "$build/...` must name the built vexor3d in the given
# build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: check-run-script.sh BUILD_FOLDER}
program=$(sed -n 's/^exec "\$build\/\([^"]*\)".*/\1/p' run.sh)
if [[ -z "$program" ]]; then
  echo "run.sh: no line starting the program with exec \"\$build/...\"" >&2
  exit 1
fi
if [[ ! -x "$build/$program" || "$(basename "$program")" != vexor3d ]]; then
  echo "run.sh starts $program, which the build does not make in $build" >&2
  exit 1
fi
