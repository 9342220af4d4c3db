#!/usr/bin/env bash
# Reads the desktop program as a screen reader does, on a private X server
# and accessibility bus: the window's caption, the tabs, the inputs by the
# names of their labels and the result table; then types into one input and
# reads the table again.
#
#   [ZORVAN_LANG=en_US.UTF-8] scripts/a11y-check.sh [path/to/zorvanfix]
#
# Needs xvfb, dbus, at-spi2-core, python3-pyatspi and xdotool (Debian:
# apt-get install xvfb dbus-x11 at-spi2-core python3-pyatspi xdotool).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath -m "${1:-$here/../build/bin/zorvanfix}")"
[ -x "$program" ] || { echo "no program at $program (build the zorvanfix target first)" >&2; exit 1; }
export LANG="${ZORVAN_LANG:-pl_PL.UTF-8}"

if [ -z "${ZORVAN_A11Y_INNER:-}" ]; then
  # The program runs in a copy of its folder (see program_copy.sh).
  source "$here/program_copy.sh"
  export ZORVAN_A11Y_INNER=1
  program_copy "$program"
  xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" "$program_copied"
  exit
fi

# Inside the private X server and session bus.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
"$program" >/dev/null 2>&1 &
app=$!
trap 'kill $app $bus 2>/dev/null || true' EXIT
sleep 4

# The reader needs the system Python, where the pyatspi bindings are.
reader="$here/a11y_read.py"
python="${PYTHON:-/usr/bin/python3}"
"$python" "$reader" read
input="${ZORVAN_A11Y_INPUT:-L1=}"
echo
echo "opening the first tab and typing 45 into the input named '$input':"
"$python" "$reader" tab 0
sleep 0.5
"$python" "$reader" inputs
"$python" "$reader" cells
"$python" "$reader" focus "$input"
sleep 0.5
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 "45"
sleep 1
echo "after typing:"
"$python" "$reader" inputs
"$python" "$reader" cells
