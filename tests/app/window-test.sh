#!/usr/bin/env bash
# Starts the program on a virtual display with a document, waits for its window, titled with the
# document's file name,
# takes a screenshot of the screen and lets window_check judge it. The screenshot is kept.
#   window-test.sh <program> <window_check> <bottles|boxes> <rows> <pages> <screenshot.png>
set -euo pipefail
program=$1 check=$2 kind=$3 rows=$4 pages=$5 screenshot=$6

source "$(dirname "$0")/private-display.sh" "window test" xvfb-run xwininfo import
document=$work/document.$([ "$kind" = boxes ] && echo slb || echo slm)

export program check document pages screenshot
xvfb-run -a -s "-screen 0 1024x900x24" bash -c '
  set -u
  "$check" "$1" "$document" "$2" || exit 1
  "$program" "$document" &
  started=$!
  trap "kill $started 2>/dev/null" EXIT
  # Waits for the window, then for its first drawing: a bounded wait, each step a screenshot.
  for attempt in $(seq 1 300); do
    if xwininfo -root -tree | grep -q "\"${document##*/}"; then
      import -window root "$screenshot"
      if "$check" look "$screenshot" "$document" "$pages" 2>"$HOME/look.txt"; then
        exit 0
      fi
    fi
    kill -0 $started 2>/dev/null || { echo "window test: the program ended"; exit 1; }
    sleep 0.2
  done
  cat "$HOME/look.txt"
  exit 1
' window-test "$kind" "$rows"
