#!/usr/bin/env bash
# Takes the README's picture of the main window on a private X server.
#
#   scripts/screenshot.sh [LANG] [OUT.png] [path/to/zorvanfix]
#
# LANG picks the window's language (pl_PL.UTF-8, en_US.UTF-8, de_DE.UTF-8;
# default Polish). ZORVAN_SHOT_KEY, when set, is pressed in the window
# before the picture is taken (ctrl+l opens the L tab). Needs xvfb,
# imagemagick (import, convert) and, for ZORVAN_SHOT_KEY, xdotool.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
lang="${1:-pl_PL.UTF-8}"
out="$(realpath -m "${2:-zorvanfix-${lang%%.*}.png}")"
program="$(realpath -m "${3:-$here/../build/bin/zorvanfix}")"
[ -x "$program" ] || { echo "no program at $program (build the zorvanfix target first)" >&2; exit 1; }

if [ -z "${ZORVAN_SHOT_INNER:-}" ]; then
  # The program runs in a copy of its folder (see program_copy.sh).
  source "$here/program_copy.sh"
  program_copy "$program"
  ZORVAN_SHOT_INNER=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$lang" "$out" "$program_copied"
  exit
fi

LANG="$lang" LANGUAGE= LC_ALL= "$program" >/dev/null 2>&1 &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT
# The window is titled by its caption in every language.
for _ in $(seq 50); do
  id="$(xwininfo -root -tree 2>/dev/null | awk '/ZORVAN TERMOWAL/ {print $1; exit}')"
  [ -n "$id" ] && break
  sleep 0.2
done
[ -n "${id:-}" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 2
if [ -n "${ZORVAN_SHOT_KEY:-}" ]; then
  xdotool windowfocus --sync "$id" key "$ZORVAN_SHOT_KEY"
  sleep 1
fi
import -window "$id" "$out.tmp.png"
# A small picture for the README: fewer colours, no metadata.
convert "$out.tmp.png" -strip -colors 128 -define png:compression-level=9 "$out"
rm -f "$out.tmp.png"
echo "$out: $(identify -format '%wx%h' "$out"), $(stat -c %s "$out") bytes"
