#!/usr/bin/env bash
# Starts the program for the first time on a virtual 1600 x 1000 display under a window manager
# and drives it with keys and clicks: the start dialog, a new sheet, the open dialog, the about
# box, the print dialog and the question of New; then, with the main window moved to the left of
# the screen, the print refusal, an import's messages and its closing list; in a list window
# New's question, the print dialog and an import's messages; the save question of the frame's
# close button with a list window pressed last; last, a second start naming a missing file. Passes when the main window first opens centred, about 85 % of the screen tall in
# the proportion of an A4 page, the start dialog takes Return, the main window takes the keys
# after it, every dialog and message box opens centred on the window the command came from, and
# the list window has the keys again when a dialog of its command closes.
# A screenshot of each step is kept in <folder>.
#   placement-test.sh <program> <folder>
set -euo pipefail
program=$1 shots=$2

# No placement is stored in the private settings.
source "$(dirname "$0")/private-display.sh" "placement test" xvfb-run openbox xdotool xwininfo xprop import
mkdir -p "$shots"
printf '<x>' >"$work/broken.xml"
printf 'just some notes\n' >"$work/notes.xml"
export program shots work

xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  set -u
  openbox >/dev/null 2>&1 &
  for attempt in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  # The newest shown window whose name begins with the title (the desktop adds the program name).
  window() { xdotool search --onlyvisible --name "^$1( — .*)?\$" 2>/dev/null | tail -1; }
  # The windows named by the program name alone, the main window and message boxes, the largest last;
  # an untitled sheet that has changed is marked, and the desktop then adds the program name.
  plain() {
    for id in $(xdotool search --onlyvisible --name "^ヴェルトロップ(\*( — ヴェルトロップ)?)?\$" 2>/dev/null); do
      xwininfo -id "$id" | awk -v id="$id" "/Width:/{w=\$2} /Height:/{h=\$2} END{print w * h, id}"
    done | sort -n | cut -d" " -f2
  }
  main() { plain | tail -1; }
  box() { [ "$(plain | wc -l)" -ge 2 ] && plain | head -1; }
  program_ended() { kill -0 $started 2>/dev/null || { echo "placement test: the program ended"; exit 1; }; }
  wait_for() {
    for attempt in $(seq 1 150); do
      id=$(window "$1"); [ -n "$id" ] && { sleep 0.3; return 0; }
      program_ended; sleep 0.2
    done
    echo "placement test: no window \"$1\""; exit 1
  }
  wait_for_box() {
    for attempt in $(seq 1 150); do
      id=$(box); [ -n "$id" ] && { sleep 0.3; return 0; }
      program_ended; sleep 0.2
    done
    echo "placement test: no message box ($1)"; exit 1
  }
  # x y width height of the window with the frame the window manager gives it.
  geometry() {
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n "s/.* = //p" | tr -d ,)
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    xwininfo -id "$1" | awk -v l="$left" -v r="$right" -v t="$top" -v b="$bottom" \
      "/Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4} /Width:/{w=\$2} /Height:/{h=\$2}
       END{print x - l, y - t, w + l + r, h + t + b}"
  }
  centre() { geometry "$1" | awk "{print int(\$1 + \$3 / 2), int(\$2 + \$4 / 2)}"; }
  failed=0
  # expect_centred <window> <on window> <what> <shot>
  expect_centred() {
    import -window root "$shots/$4.png"
    read -r mx my <<<"$(centre "$2")"
    read -r dx dy <<<"$(centre "$1")"
    if [ $(( (dx - mx) * (dx - mx) + (dy - my) * (dy - my) )) -gt 8 ]; then
      echo "placement test: $3 centred at $dx,$dy, its window at $mx,$my"; failed=1
    fi
  }
  dialog_centred() { expect_centred "$(window "$1")" "$(main)" "\"$1\"" "$2"; }
  box_centred() { expect_centred "$(box)" "${3:-$(main)}" "$1" "$2"; }
  keys() { xdotool windowfocus --sync "$1"; shift; xdotool key --delay 150 "$@"; }
  # Waits until only the main window is left.
  settled() {
    for attempt in $(seq 1 50); do
      [ "$(plain | wc -l)" -eq 1 ] && [ -z "$(window "$1")" ] && { sleep 0.3; return 0; }
      program_ended; sleep 0.1
    done
    echo "placement test: \"$1\" stays open"; exit 1
  }

  "$program" &
  started=$!
  trap "kill $started 2>/dev/null" EXIT
  wait_for 作業の選択
  read -r x y w h <<<"$(xwininfo -id "$(main)" | awk "/Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4} /Width:/{w=\$2} /Height:/{h=\$2} END{print x, y, w, h}")"
  # 85 % of 1000 is 850; an A4 page that tall is 601 wide.
  if [ $(( h - 850 )) -gt 2 ] || [ $(( 850 - h )) -gt 2 ] || [ $(( w - 601 )) -gt 2 ] || [ $(( 601 - w )) -gt 2 ] \
      || [ $(( x + w / 2 - 800 )) -gt 2 ] || [ $(( 800 - x - w / 2 )) -gt 2 ]; then
    echo "placement test: the first window is ${w}x${h} at $x,$y"; failed=1
  fi
  dialog_centred 作業の選択 1-start
  # Return presses the focused button, 標本瓶; then the main window takes the keys without a click.
  xdotool key Return
  settled 作業の選択
  xdotool key ctrl+o; wait_for データの読み込み; dialog_centred データの読み込み 2-open
  keys "$(window データの読み込み)" Escape
  keys "$(main)" alt+h v; wait_for バージョン情報; dialog_centred バージョン情報 3-about
  keys "$(window バージョン情報)" Return
  keys "$(main)" ctrl+p; wait_for 印刷設定; dialog_centred 印刷設定 4-print
  keys "$(window 印刷設定)" Escape
  keys "$(main)" ctrl+n; wait_for_box "New"; box_centred "New'"'"'s question" 5-question
  keys "$(box)" Escape
  settled 新規作成

  # The main window at the left of the screen, as it sits beside a list window.
  xdotool windowmove "$(main)" 0 40
  sleep 0.5
  keys "$(main)" ctrl+p; wait_for 印刷設定
  keys "$(window 印刷設定)" Return; wait_for_box "print"; box_centred "\"印刷するラベルがありません\"" 6-print-refusal
  keys "$(box)" Return
  settled 印刷設定
  # The file dialog is wider than half the screen left of the main window'"'"'s centre: it is kept on
  # the screen, not centred.
  keys "$(main)" alt+f i b; wait_for 柱状図データのインポート; import -window root "$shots/7-import.png"
  xdotool type --delay 20 "\"$work/broken.xml\" \"$work/notes.xml\""
  xdotool key Return; wait_for_box "import"; box_centred "the import'"'"'s message" 8-import-message
  keys "$(box)" Return; sleep 0.5; wait_for_box "import list"; box_centred "the import'"'"'s list" 9-import-list
  keys "$(box)" Return
  settled 柱状図データのインポート

  # A click on the preview switches a label off: the sheet has changed.
  read -r mx my mw mh <<<"$(geometry "$(main)")"
  xdotool mousemove $(( mx + 100 )) $(( my + 150 )) click 1
  keys "$(main)" alt+v l; wait_for 試験データ一覧
  list=$(window 試験データ一覧)
  xdotool windowmove "$list" 700 300 windowsize "$list" 800 400
  sleep 0.5
  xdotool mousemove 1100 550 click 1
  # Each dialog of a command given in the list window hands the keys back to the list when it
  # closes: the next key goes to the list, whose next dialog opens over it again.
  list_has_keys() {
    active=$(xdotool getactivewindow 2>/dev/null)
    [ "$active" = "$list" ] || { echo "placement test: after $1 the keys go to $active, not the list $list"; failed=1; }
  }
  xdotool key ctrl+n; wait_for_box "New from the list"; box_centred "New'"'"'s question from the list" 10-list-question "$list"
  keys "$(box)" Escape; settled 新規作成; list_has_keys "New'"'"'s question"
  xdotool key ctrl+p; wait_for 印刷設定
  expect_centred "$(window 印刷設定)" "$list" "the print dialog from the list" 11-list-print
  keys "$(window 印刷設定)" Escape; settled 印刷設定; list_has_keys "the print dialog"
  # The File menu of the list by the mouse: Alt+F names the File menu of the main window as well.
  read -r lx ly lw lh <<<"$(geometry "$list")"
  xdotool mousemove $(( lx + 35 )) $(( ly + 27 )) click 1; sleep 0.5; import -window root "$shots/12-list-menu.png"
  xdotool key i b; wait_for 柱状図データのインポート
  xdotool type --delay 20 "\"$work/broken.xml\""
  xdotool key Return; wait_for_box "import from the list"; box_centred "the import'"'"'s message from the list" 13-list-message "$list"
  keys "$(box)" Return; sleep 0.5; wait_for_box "import list from the list"
  keys "$(box)" Return; settled 柱状図データのインポート; list_has_keys "the import'"'"'s messages"
  import -window root "$shots/14-list-has-keys.png"
  # The frame'"'"'s close button of the main window, through the window manager.
  xdotool windowactivate --sync "$(main)" key alt+F4
  wait_for_box "close"; box_centred "\"変更を保存しますか?\"" 15-close-question
  # いいえ: the program ends and keeps the placement at the left.
  keys "$(box)" Tab space
  for attempt in $(seq 1 50); do kill -0 $started 2>/dev/null || break; sleep 0.2; done
  kill -0 $started 2>/dev/null && { echo "placement test: the program did not end"; exit 1; }

  # A second start naming a file that does not exist: its message opens on the main window.
  "$program" "$work/missing.slm" &
  started=$!
  wait_for_box "command line"; box_centred "the command-line message" 16-command-line
  read -r mx my mw mh <<<"$(geometry "$(main)")"
  [ "$mx" -le 10 ] || { echo "placement test: the stored placement is at $mx,$my"; failed=1; }
  keys "$(box)" Return
  wait_for 作業の選択; dialog_centred 作業の選択 17-start-again
  exit $failed
'
