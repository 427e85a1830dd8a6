#!/usr/bin/env bash
# Starts the program for the first time on a virtual 1600 x 1000 display and drives it with keys:
# the start dialog, a new sheet, the open dialog, the about box, the print dialog and the question
# of New. Passes when the main window opens centred, about 85 % of the screen tall in the
# proportion of an A4 page, and every dialog opens centred on it. A screenshot of each step is kept
# in <folder>.
#   placement-test.sh <program> <folder>
set -euo pipefail
program=$1 shots=$2

# No placement is stored in the private settings.
source "$(dirname "$0")/private-display.sh" "placement test" xvfb-run xdotool xwininfo import
mkdir -p "$shots"
export program shots

xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  set -u
  # The newest shown window whose name begins with the title (the desktop adds the program name).
  window() { xdotool search --onlyvisible --name "^$1( — .*)?\$" 2>/dev/null | tail -1; }
  wait_for() {
    for attempt in $(seq 1 150); do
      id=$(window "$1"); [ -n "$id" ] && { sleep 0.3; return 0; }
      kill -0 $started 2>/dev/null || { echo "placement test: the program ended"; exit 1; }
      sleep 0.2
    done
    echo "placement test: no window \"$1\""; exit 1
  }
  # x y width height of the window.
  geometry() { xwininfo -id "$(window "$1")" | awk "/Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4} /Width:/{w=\$2} /Height:/{h=\$2} END{print x, y, w, h}"; }
  centre() { geometry "$1" | awk "{print int(\$1 + \$3 / 2), int(\$2 + \$4 / 2)}"; }
  failed=0
  expect_centred() {
    import -window root "$shots/$2.png"
    read -r mx my <<<"$(centre ヴェルトロップ)"
    read -r dx dy <<<"$(centre "$1")"
    if [ $(( (dx - mx) * (dx - mx) + (dy - my) * (dy - my) )) -gt 8 ]; then
      echo "placement test: \"$1\" centred at $dx,$dy, the main window at $mx,$my"; failed=1
    fi
  }
  keys() { xdotool windowfocus --sync "$(window "$1")"; shift; xdotool key --delay 150 "$@"; }

  "$program" &
  started=$!
  trap "kill $started 2>/dev/null" EXIT
  wait_for 作業の選択
  read -r x y w h <<<"$(geometry ヴェルトロップ)"
  # 85 % of 1000 is 850; an A4 page that tall is 601 wide.
  if [ $(( h - 850 )) -gt 2 ] || [ $(( 850 - h )) -gt 2 ] || [ $(( w - 601 )) -gt 2 ] || [ $(( 601 - w )) -gt 2 ] \
      || [ $(( x + w / 2 - 800 )) -gt 2 ] || [ $(( 800 - x - w / 2 )) -gt 2 ]; then
    echo "placement test: the first window is ${w}x${h} at $x,$y"; failed=1
  fi
  expect_centred 作業の選択 1-start
  keys 作業の選択 space
  keys ヴェルトロップ ctrl+o; wait_for データの読み込み; expect_centred データの読み込み 2-open
  keys データの読み込み Escape
  keys ヴェルトロップ alt+h v; wait_for バージョン情報; expect_centred バージョン情報 3-about
  keys バージョン情報 Return
  keys ヴェルトロップ ctrl+p; wait_for 印刷設定; expect_centred 印刷設定 4-print
  keys 印刷設定 Escape
  keys ヴェルトロップ ctrl+n
  sleep 1
  import -window root "$shots/5-question.png"
  # The question has no caption of its own: it carries the program name alone.
  [ "$(xdotool search --onlyvisible --name "^ヴェルトロップ\$" | wc -l)" -ge 2 ] \
    || { echo "placement test: no question box named ヴェルトロップ"; failed=1; }
  exit $failed
'
