#!/usr/bin/env bash
# Sets up a fresh Debian or Ubuntu machine for ZORVAN TERMOWAL KOMPENSACJA,
# builds it and then either runs it on the shipped data or runs every test.
#
#   scripts/setup.sh run    install what is missing, build, run the program:
#                           the desktop program zorvanfix when there is a
#                           display, otherwise the headless calculator
#   scripts/setup.sh test   install what is missing, build with clang,
#                           AddressSanitizer and UndefinedBehaviorSanitizer, run
#                           all tests and a bounded run of each fuzzer (ctest)
set -euo pipefail

mode=${1:-run}
case "$mode" in
  run | test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."

# Build tools and the libraries of the tests and benchmarks (Eigen: the
# dense reference solver of the frame tests and benchmark), from the
# distribution's packages only.
packages=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev libeigen3-dev)
# The tests are built with clang, whose libFuzzer fuzzes the readers.
# unrtf: an independent RTF reader that the project-file tests check our
# files against.
# poppler-utils: pdftotext reads the printed report's PDF files back.
# fonts-liberation2: Liberation Sans, the report's face where the one its
# language names (Tahoma) is not installed.
# locales: the sources of the locales that the number-text test compiles
# (a decimal comma, a two-byte separator) to show the C library's locale
# changes no number the program writes.
[ "$mode" = test ] && packages+=(clang libclang-rt-dev unrtf poppler-utils locales)
# The desktop program needs Qt 6 (with Qt's own translations of its
# buttons and dialogs) and the report's font. A run asks for them only on a
# display; the tests always build the program and drive its windows on Qt's
# offscreen platform.
display=""
[ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] && display=yes
qt=(qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-dejavu-core fonts-liberation2)
[ "$mode" = test ] && packages+=("${qt[@]}")
[ "$mode" = run ] && [ -n "$display" ] && packages+=("${qt[@]}")
# A Wayland session (possibly without X) needs Qt's Wayland platform.
[ "$mode" = run ] && [ -n "${WAYLAND_DISPLAY:-}" ] && packages+=(qt6-wayland)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
if [ "$mode" = run ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVAN_TESTS=OFF
  cmake --build build -j "$jobs"
  # The program's directory holds the programs and the data they read.
  cd build/bin
  if [ -n "$display" ] && [ -x ./zorvanfix ]; then
    exec ./zorvanfix
  fi
  if [ -n "$display" ]; then
    echo "zorvanfix was not built (no Qt 6): running the headless calculator."
  else
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running the headless calculator."
  fi
  exec ./zorvan-calc --tab all
else
  cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DZORVAN_SANITIZE=ON -DZORVAN_FUZZ=ON
  cmake --build build-test -j "$jobs"
  cd build-test
  exec ctest --output-on-failure -j "$jobs"
fi
