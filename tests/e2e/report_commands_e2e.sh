#!/usr/bin/env bash
# Save As, Copy, the colouring schemes, About and Exit of the real program in
# a real X server, driven by real key presses:
#   - Ctrl+S, a path typed into the save dialog, Enter: the file's bytes;
#   - Ctrl+C: the clipboard as another program (xclip) reads it;
#   - Alt+O and each scheme's letter: the cells' colours on the screen;
#   - F1: the About box opens centred by its frame, with a title bar and no
#     window menu, minimise, maximise, close or resizing asked of the window
#     manager; Esc and a close request leave it open, Enter closes it;
#   - Alt+F, X: the program ends.
# Screenshots of every scheme and of the About box go to the artifact folder.
#
# Usage: report_commands_e2e.sh VANTREL_BINARY ARTIFACT_DIR [openbox|none]
# (the window manager started in the private X server; none by default)
# Exit 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program="$(realpath "$1")"
artifacts="$2"
mkdir -p "$artifacts"

# Displays of our own, above the range the other end-to-end scripts use.
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
x_session_start 158 199 "${3:-none}" xdotool xclip convert import cmp

# A home of its own, so no earlier run's file dialog settings come into play.
mkdir -p "$work/home" "$work/saves"
(cd "$work/saves" && HOME="$work/home" exec "$program") >"$work/program.log" 2>&1 &
program_pid=$!

failures=0
ok() { echo "ok   $1"; }
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

find_window() {  # title -> window id of the visible window, waiting up to 30 s
  timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true
}
# Waits up to 20 s for the window with this title to be gone.
window_gone() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
focus() { focus_window "$1"; }
# The program's visible windows, its menus' pop-ups included.
visible_windows() { xdotool search --onlyvisible --classname '^vantrel$' 2>/dev/null | wc -l; }
# Alt+LETTER, then waits up to 20 s for the menu it opens to be on the screen.
open_menu() {
  local before
  before="$(visible_windows)"
  xdotool key --clearmodifiers "alt+$1"
  for _ in $(seq 200); do
    (($(visible_windows) > before)) && return 0
    sleep 0.1
  done
  fail "Alt+$1 opened no menu"
  return 1
}

main_title="Dr. Orsk's Program to Vantrel"
window="$(find_window "$main_title")"
[[ -n "$window" ]] || { echo "FAIL: the window did not appear"; cat "$work/program.log"; exit 1; }
focus "$window"
client_geometry "$window"
X="$CLIENT_X" Y="$CLIENT_Y" WIDTH="$CLIENT_W"
cell_width=$(((WIDTH - 4) / 32))

screenshot() { import -window root "$work/screen.png"; }
pixels() {  # x y width height -> one #RRGGBB a line, row by row
  convert "$work/screen.png" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- | tail -n +2 |
    sed -E 's/.*(#[0-9A-F]{6}).*/\1/'
}

# ---- Save As through the real dialog --------------------------------------

expected_zero="$work/zero.expected"
printf '%s\r\n' \
  "Binary Value ----------- 00000000000000000000000000000000" \
  "Unsigned Integer ------- 0" \
  "Signed Integer --------- 0" \
  "Hexadecimal ------------ 00000000" \
  "HTML Color ------------- \"#000000\"" \
  "Red-Green-Blue --------- I:0 R:0 G:0 B:0" \
  "RGB Brightness --------- 0" \
  "ASCII Characters ------- NUL     NUL     NUL     NUL    " \
  "Single Precision ------- +Zero" \
  "Binary Scientific ------ +0.0" >"$expected_zero"

xdotool key --clearmodifiers ctrl+s
dialog="$(find_window "Save Results to File...")"
if [[ -z "$dialog" ]]; then
  fail "Ctrl+S opened no save dialog"
else
  focus "$dialog"
  sleep 0.3
  import -window "$dialog" "$artifacts/save_dialog.png"
  # The name field has the focus; a name without extension gets ".txt".
  xdotool type --delay 20 "$work/saves/zero"
  xdotool key Return
  window_gone "Save Results to File..." || fail "the save dialog did not close on Enter"
  for _ in $(seq 50); do
    [[ -s "$work/saves/zero.txt" ]] && break
    sleep 0.1
  done
  if cmp -s "$expected_zero" "$work/saves/zero.txt"; then
    ok "Ctrl+S wrote the zero word's report byte for byte to zero.txt"
  else
    fail "zero.txt differs from the zero word's report"
    od -c "$work/saves/zero.txt" 2>&1 | head -20
  fi
fi

# ---- Copy, read back by another program -----------------------------------

focus "$window"
xdotool key --clearmodifiers shift+alt+1  # float 1.0: "×" and "€" in the report
expected_one="$work/one.expected"
printf '%s\r\n' \
  "Binary Value ----------- 00111111100000000000000000000000" \
  "Unsigned Integer ------- 1065353216" \
  "Signed Integer --------- 1065353216" \
  "Hexadecimal ------------ 3F800000" \
  "HTML Color ------------- \"#800000\"" \
  "Red-Green-Blue --------- I:63 R:128 G:0 B:0" \
  "RGB Brightness --------- 42" \
  "ASCII Characters ------- \"?\"     \"€\"     NUL     NUL    " \
  "Single Precision ------- +1" \
  "Binary Scientific ------ +1.0×2^(0)" \
  "Exponent (of 2) -------- 127(biased) - 127(bias) = 0(true exponent)" >"$expected_one"

printf 'not the report' | xclip -selection clipboard
xdotool key --clearmodifiers ctrl+c
copied=no
for _ in $(seq 50); do
  if xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null &&
    cmp -s "$expected_one" "$work/clipboard"; then
    copied=yes
    break
  fi
  sleep 0.1
done
if [[ "$copied" == yes ]]; then
  ok "Ctrl+C put the whole report of 1.0 on the clipboard (UTF-8, CR LF)"
else
  fail "the clipboard does not hold the report of 1.0"
  od -c "$work/clipboard" | head -20
fi

# ---- colouring schemes on the screen ---------------------------------------

# The cells' top: the first start-up gray pixel down the left edge of bit 31.
screenshot
cells_top=""
row=0
while read -r shown; do
  if [[ "$shown" == "#808080" ]]; then
    cells_top=$((Y + row))
    break
  fi
  row=$((row + 1))
done < <(pixels $((X + 3)) "$Y" 1 120)
[[ -n "$cells_top" ]] || { echo "FAIL: no bit cells found"; exit 1; }

declare -A colour=([G]="#808080" [A]="#00FFFF" [B]="#0000FF" [L]="#00FF00" [R]="#FF0000")
check_scheme() {  # menu letter, name, cells from bit 31 to bit 0
  focus "$window"
  open_menu o || return 0
  xdotool key "$1"
  # One pixel in from each cell's top-left corner: background, never the
  # digit. Polled for up to about 20 s, the repaint may take a while.
  local row bit wrong
  for _ in $(seq 40); do
    screenshot
    wrong=""
    mapfile -t row < <(pixels $((X + 2)) $((cells_top + 1)) $((32 * cell_width)) 1)
    for bit in $(seq 0 31); do
      local shown="${row[bit * cell_width + 1]}"
      [[ "$shown" == "${colour[${3:bit:1}]}" ]] || wrong+=" bit $((31 - bit)) $shown"
    done
    [[ -z "$wrong" ]] && break
    sleep 0.3
  done
  import -window "$window" "$artifacts/scheme_$2.png"
  if [[ -z "$wrong" ]]; then ok "Alt+O, $1 tints the cells as $2"; else fail "$2:$wrong"; fi
}
check_scheme o floating_point AGGGGGGGGAAAAAAAAAAAAAAAAAAAAAAA
check_scheme l bytes GGGGGGGGAAAAAAAAGGGGGGGGAAAAAAAA
check_scheme r hexadecimal GGGGAAAAGGGGAAAAGGGGAAAAGGGGAAAA
check_scheme a irgb GGGGGGGGRRRRRRRRLLLLLLLLBBBBBBBB
check_scheme c integer GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG

# ---- About -----------------------------------------------------------------

about_title="About Dr. Orsk's Vantrel V1.0"
focus "$window"
xdotool key F1
about="$(find_window "$about_title")"
if [[ -z "$about" ]]; then
  fail "F1 opened no About box"
else
  focus "$about"
  import -window "$about" "$artifacts/about.png"
  frame_geometry "$about"
  if [[ "$CLIENT_W" -eq 392 && "$CLIENT_H" -eq 246 ]]; then
    ok "the About box's client area is 392x246"
  else
    fail "the About box is ${CLIENT_W}x$CLIENT_H"
  fi
  centre_x=$(((1280 - FRAME_W) / 2)) centre_y=$(((1024 - FRAME_H) / 2))
  if ((FRAME_X >= centre_x - 1 && FRAME_X <= centre_x + 1 && FRAME_Y >= centre_y - 1 && FRAME_Y <= centre_y + 1)); then
    ok "the About box's frame is centred on the screen"
  else
    fail "the About box's frame ${FRAME_W}x$FRAME_H is at $FRAME_X,$FRAME_Y, not $centre_x,$centre_y"
  fi
  # Motif hints: functions and decorations both given (flags 0x3); moving
  # only (0x4); a border and a title bar (0xa): no window menu, minimise,
  # maximise or close, nothing left for the window manager to fill in.
  hints="$(xprop -id "$about" _MOTIF_WM_HINTS | sed -n 's/.* = //p')"
  if [[ "$hints" == "0x3, 0x4, 0xa, 0x0, 0x0" ]]; then
    ok "the About box asks for a titled border and moving only"
  else
    fail "the About box's window manager hints are \"$hints\""
  fi
  if [[ "$window_manager" != none ]]; then
    actions="$(xprop -id "$about" _NET_WM_ALLOWED_ACTIONS)"
    if ((FRAME_TOP > FRAME_BOTTOM)) && [[ "$actions" != *RESIZE* && "$actions" != *MAXIMIZE* ]]; then
      ok "$window_manager gives the About box a title bar ($FRAME_TOP pixels), no resizing or maximising"
    else
      fail "About box frame extents top $FRAME_TOP bottom $FRAME_BOTTOM, actions: $actions"
    fi
    # Openbox keeps a close button on every titled window: it asks, and is ignored.
    xdotool mousemove --sync $((FRAME_X + FRAME_W - FRAME_TOP / 2 - 2)) $((FRAME_Y + FRAME_TOP / 2)) click 1
    # It keeps its minimise button too; a modal box out of sight would leave the
    # program unusable (openbox has no task bar to bring it back), so the box
    # comes straight back.
    xdotool windowminimize "$about"
    sleep 1.5
    if [[ "$(xwininfo -id "$about" | sed -n 's/.*Map State: //p')" == IsViewable ]] &&
      xprop -id "$about" WM_STATE | grep -q "window state: Normal"; then
      ok "a request to minimise leaves the About box in view"
    else
      fail "the About box was minimised: $(xprop -id "$about" WM_STATE | tr '\n' ' ')"
    fi
  fi
  # Alt+F4: the window manager's close request, or on a bare server no key of the box.
  xdotool key --clearmodifiers alt+F4
  sleep 1
  if xdotool search --onlyvisible --name "^$about_title\$" >/dev/null 2>&1 && kill -0 "$program_pid"; then
    ok "a close request leaves the About box open"
  else
    fail "a close request closed the About box"
  fi
  focus "$about"
  xdotool key Escape
  sleep 1
  if xdotool search --onlyvisible --name "^$about_title\$" >/dev/null 2>&1; then
    ok "Esc leaves the About box open"
  else
    fail "Esc closed the About box"
  fi
  focus "$about"
  xdotool key Return
  if window_gone "$about_title"; then ok "Enter closes the About box"; else fail "Enter left the About box open"; fi
fi

# ---- Exit ------------------------------------------------------------------

focus "$window"
if open_menu f; then xdotool key x; fi
ended=no
for _ in $(seq 200); do
  if ! kill -0 "$program_pid" 2>/dev/null; then
    ended=yes
    break
  fi
  sleep 0.1
done
if [[ "$ended" == yes ]] && wait "$program_pid"; then
  ok "File, Exit ended the program (exit status 0)"
else
  fail "File, Exit did not end the program cleanly"
fi
program_pid=""

if ((failures > 0)); then
  echo "$failures check(s) failed; screenshots in $artifacts"
  cat "$work/program.log"
  exit 1
fi
echo "all checks passed; screenshots in $artifacts"
