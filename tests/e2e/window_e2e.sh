#!/usr/bin/env bash
# The real program in a real X server, driven by real clicks and key presses.
#
# The word is read back from the screen: each bit cell's average brightness
# tells a "1" from a "0" (calibrated on the start-up zeros and a known "1").
# A screenshot of the window is left in the artifact folder.
#
# Usage: window_e2e.sh VANTREL_BINARY ARTIFACT_DIR
# Exit 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
x_session_start 57 99 xdotool convert import

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

window="$(timeout 20 xdotool search --sync --onlyvisible --name "Dr. Orsk's Program to Vantrel" | head -n1)"
[[ -n "$window" ]] || { echo "FAIL: the window did not appear"; cat "$work/program.log"; exit 1; }
# A bare X server has no window manager to give the window the focus.
xdotool windowfocus --sync "$window"

eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
echo "window at $X,$Y size ${WIDTH}x$HEIGHT"
[[ "$WIDTH" -eq 772 && "$HEIGHT" -eq 450 ]] || { echo "FAIL: window is ${WIDTH}x$HEIGHT, not 772x450"; exit 1; }
cell_width=$(((WIDTH - 4) / 32))

screenshot() { import -window root "$work/screen.png"; }

# Top of the cells: the first gray (128,128,128) pixel down the middle of bit 31.
screenshot
cells_top=""
row=0
while read -r colour; do
  if [[ "$colour" == "#808080" ]]; then cells_top=$((Y + row)); break; fi
  row=$((row + 1))
done < <(convert "$work/screen.png" -crop "1x120+$((X + 2 + cell_width / 2))+$Y" +repage \
  -depth 8 txt:- | tail -n +2 | sed -E 's/.*(#[0-9A-F]{6}).*/\1/')
[[ -n "$cells_top" ]] || { echo "FAIL: no bit cells found"; exit 1; }
cell_height=40  # the digit's area inside the 45-pixel cell

# The 32 cells' mean brightness, bit 31 first.
cell_levels() {
  screenshot
  convert "$work/screen.png" -crop "$((32 * cell_width))x${cell_height}+$((X + 2))+$cells_top" +repage \
    -colorspace Gray -scale "32x1!" -depth 16 txt:- | tail -n +2 | sed -E 's/^[^(]*\(([0-9.]+).*/\1/'
}

zero_level="$(cell_levels | head -n1)"
click_cell() {  # bit number
  xdotool mousemove --sync $((X + 2 + (31 - $1) * cell_width + cell_width / 2)) $((cells_top + 20)) click 1
}
click_cell 0
sleep 0.3
one_level="$(cell_levels | tail -n1)"
echo "cell brightness: \"0\" $zero_level, \"1\" $one_level"

read_word() {
  local word=0 level
  while read -r level; do
    word=$((word * 2))
    # Nearer the "1" level than the "0" level: the cell shows "1".
    if awk -v l="$level" -v z="$zero_level" -v o="$one_level" \
      'BEGIN { exit !((l - o) ^ 2 < (l - z) ^ 2) }'; then
      word=$((word + 1))
    fi
  done < <(cell_levels)
  printf '0x%08X' "$word"
}

failures=0
expect_word() {  # expected, what happened
  local actual
  sleep 0.3
  actual="$(read_word)"
  if [[ "$actual" == "$1" ]]; then
    echo "ok   $2: $actual"
  else
    echo "FAIL $2: $actual, expected $1"
    failures=$((failures + 1))
  fi
}

[[ "$zero_level" != "$one_level" ]] || { echo "FAIL: a clicked cell looks unchanged"; exit 1; }
expect_word 0x00000001 "click on bit 0"
click_cell 31
expect_word 0x80000001 "click on bit 31"
click_cell 31
expect_word 0x00000001 "second click on bit 31"
xdotool key --delay 50 2 3
expect_word 0x0000007B "digits 2 3 typed after 1"
xdotool key Up Up Left
expect_word 0x000000FA "Up Up Left"
xdotool key Right
expect_word 0x0000007D "Right"
xdotool key Num_Lock KP_7 KP_8 Num_Lock
expect_word 0x0000007D "keypad digits with Num Lock on"
xdotool key shift+alt+p
expect_word 0x40490FDB "Shift+Alt+P"
xdotool key Page_Up
expect_word 0x408487EE "Page Up (pi + 1.0)"
xdotool key alt+0 shift+alt+e
expect_word 0x402DF854 "Alt+0, Shift+Alt+E"

# The report agrees with the cells: Ctrl+C copies it whole (poll, since the
# clipboard may still hold an older text for a moment).
if command -v xclip >/dev/null; then
  xdotool key ctrl+c
  copied=""
  for _ in $(seq 50); do
    copied="$(xclip -o -selection clipboard 2>/dev/null || true)"
    [[ "$copied" == *"Hexadecimal ------------ 402DF854"* ]] && break
    sleep 0.1
  done
  if [[ "$copied" == *"Hexadecimal ------------ 402DF854"* && "$copied" == *"Single Precision ------- +2.71828174591064"* ]]; then
    echo "ok   report copied with Ctrl+C matches the cells"
  else
    echo "FAIL report copied with Ctrl+C: $copied"
    failures=$((failures + 1))
  fi
fi

# A key held down repeats its command at the keyboard's repeat rate.
xdotool keydown Up
sleep 1.5
xdotool keyup Up
sleep 0.3
held="$(read_word)"
if ((held - 0x402DF854 >= 3)); then
  echo "ok   Up held down repeats: $held"
else
  echo "FAIL Up held down: $held, expected at least 3 more than 0x402DF854"
  failures=$((failures + 1))
fi

import -window "$window" "$artifacts/vantrel_window.png"
echo "screenshot: $artifacts/vantrel_window.png"

xdotool key alt+F4
for _ in $(seq 50); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
  echo "FAIL Alt+F4: the program is still running"
  failures=$((failures + 1))
else
  wait "$program_pid" || true
  program_pid=""
  echo "ok   Alt+F4 ended the program"
fi

echo "$failures failed"
[[ "$failures" -eq 0 ]]
