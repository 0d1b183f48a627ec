#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking need.
# Idempotent: only runs apt-get when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libqt6openglwidgets6
  # the SVG icon engine that draws the tool buttons' pictures
  libqt6svg6
  # the import preview's editor for large files
  libqscintilla2-qt6-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri mesa-utils
  libegl-dev libegl-mesa0 libgbm1
  libjpeg-dev
  libx11-dev libxrandr-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # the compiler of the sanitizer build and the fuzzers; lld links the former
  clang-14 libclang-rt-14-dev llvm-14 lld
  libcoin-dev libassimp-dev
  xvfb xauth fonts-dejavu-core
  # keys and clicks for the tests that drive the real program from outside,
  # and the window manager some of them run it under; the monkey test's own
  # X connection (windows, pings, XTEST input)
  xdotool openbox libxcb1-dev libxcb-xtest0-dev
  libxkbcommon-x11-0 libxcb-cursor0 libxcb-icccm4 libxcb-image0 libxcb-keysyms1
  libxcb-randr0 libxcb-render-util0 libxcb-shape0 libxcb-xinerama0 libxcb-xkb1
  # independent readers of the exports, for the interoperability tests
  assimp-utils admesh geomview libcoin-dev libxml2-utils
  # instruction counts of the benchmarks (scripts/count-instructions.sh)
  valgrind
  # the peer's peak memory in the start-up benchmark
  time
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
