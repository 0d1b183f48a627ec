#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts Vexor 3D with
# the given arguments (an optional project or solid file).
set -euo pipefail

# A file is named from where run.sh was started, not from the source folder
# it builds in.
arguments=()
for argument in "$@"; do
  if [[ -e "$argument" ]]; then arguments+=("$(realpath -- "$argument")"); else arguments+=("$argument"); fi
done
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXOR_BUILD_TESTS=OFF -DVEXOR_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "${VEXOR_JOBS:-$(nproc)}" --target vexor3d

exec "$build/main/app/vexor3d" ${arguments[@]+"${arguments[@]}"}
