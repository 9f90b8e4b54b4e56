#!/usr/bin/env bash
# The real program in a real X server, driven by real clicks and key presses.
#
# The word is read back from the screen: each bit cell's average brightness
# tells a "1" from a "0" (calibrated on the start-up zeros and a known "1").
# A screenshot of the window is left in the artifact folder.
#
# Usage: window_e2e.sh VANTREL_BINARY ARTIFACT_DIR [openbox|none]
# (the window manager started in the private X server; none by default)
# Exit 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
x_session_start 57 99 "${3:-none}" xdotool convert import

failures=0
ok() { echo "ok   $1"; }
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

window="$(timeout 30 xdotool search --sync --onlyvisible --name "Dr. Orsk's Program to Vantrel" | head -n1)"
[[ -n "$window" ]] || { echo "FAIL: the window did not appear"; cat "$work/program.log"; exit 1; }

# From the moment it is mapped the window is 450 pixels tall with its frame
# and the frame is centred on the 1280x1024 screen; it never jumps. Sampled
# for a while, as a window manager may still be framing it.
geometry_problem() {  # "" when the frame is as it should be
  frame_geometry "$window"
  local expected_x=$(((1280 - FRAME_W) / 2)) expected_y=$(((1024 - FRAME_H) / 2))
  if ((FRAME_H != 450)); then
    echo "outer height $FRAME_H"
  elif ((FRAME_W != CLIENT_W + FRAME_LEFT + FRAME_RIGHT || FRAME_H != CLIENT_H + FRAME_TOP + FRAME_BOTTOM)); then
    echo "frame ${FRAME_W}x$FRAME_H is not the client ${CLIENT_W}x$CLIENT_H with extents $FRAME_LEFT,$FRAME_RIGHT,$FRAME_TOP,$FRAME_BOTTOM"
  elif ((FRAME_X < expected_x - 1 || FRAME_X > expected_x + 1 || FRAME_Y < expected_y - 1 || FRAME_Y > expected_y + 1)); then
    echo "frame at $FRAME_X,$FRAME_Y, not centred at $expected_x,$expected_y"
  fi
}
first_problem=""
samples=0
for _ in $(seq 20); do
  problem="$(geometry_problem)"
  samples=$((samples + 1))
  [[ -n "$problem" ]] && { first_problem="sample $samples: $problem"; break; }
  sleep 0.05
done
frame_geometry "$window"
echo "$window_manager: frame ${FRAME_W}x$FRAME_H at $FRAME_X,$FRAME_Y; client ${CLIENT_W}x$CLIENT_H"
if [[ -z "$first_problem" ]]; then
  ok "outer height 450 and frame centred from the first frame on ($samples samples)"
else
  fail "window geometry after mapping: $first_problem"
fi
[[ "$CLIENT_W" -eq 772 ]] || fail "client width $CLIENT_W, not 772"

focus_window "$window"
client_geometry "$window"
X="$CLIENT_X" Y="$CLIENT_Y" WIDTH="$CLIENT_W"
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
# Polled: on a loaded machine the repaint may take a while.
one_level="$zero_level"
for _ in $(seq 50); do
  one_level="$(cell_levels | tail -n1)"
  [[ "$one_level" != "$zero_level" ]] && break
  sleep 0.2
done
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

expect_word() {  # expected, what happened; polls the screen for up to about 20 s
  local actual
  sleep 0.2
  for _ in $(seq 40); do
    actual="$(read_word)"
    [[ "$actual" == "$1" ]] && break
    sleep 0.3
  done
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
# Read once the cells have stopped changing.
held="$(read_word)"
for _ in $(seq 40); do
  sleep 0.3
  again="$(read_word)"
  [[ "$again" == "$held" ]] && break
  held="$again"
done
if ((held - 0x402DF854 >= 3)); then
  echo "ok   Up held down repeats: $held"
else
  echo "FAIL Up held down: $held, expected at least 3 more than 0x402DF854"
  failures=$((failures + 1))
fi

import -window "$window" "$artifacts/vantrel_window_$window_manager.png"
echo "screenshot: $artifacts/vantrel_window_$window_manager.png"

# Moved, the window keeps its outer height (a window manager reports its
# frame on the first move at the latest).
xdotool windowmove "$window" 40 30
moved=no
for _ in $(seq 100); do
  frame_geometry "$window"
  if ((FRAME_X != (1280 - FRAME_W) / 2)); then moved=yes; break; fi
  sleep 0.1
done
sleep 0.5
frame_geometry "$window"
if [[ "$moved" == yes && "$FRAME_H" -eq 450 ]]; then
  ok "moved to $FRAME_X,$FRAME_Y, the outer height stays 450"
else
  fail "after a move: frame ${FRAME_W}x$FRAME_H at $FRAME_X,$FRAME_Y (moved: $moved)"
fi
focus_window "$window"

xdotool key alt+F4
for _ in $(seq 100); do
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
