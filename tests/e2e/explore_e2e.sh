#!/usr/bin/env bash
# Edit, Enter Value... and Details of the real program in a real X server,
# driven by real key presses, with and without a window manager:
#   - Ctrl+E, "0.1" typed, Enter: the word is 0x3DCCCCCD (read back through Ctrl+C);
#   - F2: the Details window opens below the main window, whole on the screen
#     (which has room there); Ctrl+A, Ctrl+C in it copies its lines joined
#     by CR LF, Copy All (Alt+A) each ending in CR LF, as the report's Copy
#     does; Esc closes it;
#   - Page Up in the main window: the open Details window follows the word
#     and shows the float command with its flags.
#
# Usage: explore_e2e.sh VANTREL_BINARY
# Exit 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program="$(realpath "$1")"

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
x_session_start 240 279 none xdotool xclip
screen_w=1280 screen_h=1024

failures=0
ok() { echo "ok   $1"; }
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}
find_window() {  # title -> window id of the visible window, waiting up to 10 s
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true
}
window_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }
# The clipboard's bytes, CR LF and all, after the keys that fill it.
raw_clipboard_after() {
  printf 'nothing copied' | xclip -selection clipboard
  xdotool key --clearmodifiers "$@"
  sleep 0.3
  xclip -selection clipboard -o 2>/dev/null || true
}
# The clipboard as another program reads it, after the keys that fill it.
clipboard_after() {
  printf 'nothing copied' | xclip -selection clipboard
  xdotool key --clearmodifiers "$@"
  sleep 0.3
  xclip -selection clipboard -o 2>/dev/null | tr -d '\r' || true
}
expect_line() {  # text line what
  if grep -qxF -- "$2" <<<"$1"; then ok "$3"; else
    fail "$3"
    echo "     expected line: $2"
    sed 's/^/     got: /' <<<"$1" | head -20
  fi
}

run_once() {  # label
  local label="$1"
  (HOME="$work/home" exec "$program") >"$work/program.log" 2>&1 &
  program_pid=$!
  local main_title="Dr. Orsk's Program to Vantrel"
  local window
  window="$(find_window "$main_title")"
  [[ -n "$window" ]] || { fail "$label: the window did not appear"; cat "$work/program.log"; return; }
  focus "$window"

  xdotool key --clearmodifiers ctrl+e
  local dialog
  dialog="$(find_window "Enter Value")"
  if [[ -z "$dialog" ]]; then
    fail "$label: Ctrl+E opened no Enter Value dialog"
  else
    focus "$dialog"
    xdotool type --delay 30 "0.1"
    xdotool key Return
    window_gone "Enter Value" || fail "$label: Enter did not close the dialog"
    focus "$window"
    expect_line "$(clipboard_after ctrl+c)" "Hexadecimal ------------ 3DCCCCCD" \
      "$label: Ctrl+E, 0.1, Enter set the word 0x3DCCCCCD"
  fi

  focus "$window"
  xdotool key --clearmodifiers F2
  local details
  details="$(find_window "Details")"
  if [[ -z "$details" ]]; then
    fail "$label: F2 opened no Details window"
  else
    frame_geometry "$window"
    local main_bottom=$((FRAME_Y + FRAME_H))
    frame_geometry "$details"
    if ((FRAME_Y >= main_bottom && FRAME_X >= 0 && FRAME_Y >= 0 &&
         FRAME_X + FRAME_W <= screen_w && FRAME_Y + FRAME_H <= screen_h)); then
      ok "$label: Details opens below the main window, whole on the screen"
    else
      fail "$label: Details opens below the main window, whole on the screen"
      echo "     main window bottom $main_bottom; details frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
    fi
    focus "$details"
    # Line ends: CR LF between the selected lines; after every line with Copy All (Alt+A).
    local keys expected_ends expected_last line_feeds crlf_lines last_bytes
    for keys in "ctrl+a ctrl+c" "alt+a"; do
      raw_clipboard_after $keys >"$work/details.txt"
      line_feeds="$(tr -cd '\n' <"$work/details.txt" | wc -c)"
      crlf_lines="$(grep -c $'\r$' "$work/details.txt" || true)"
      last_bytes="$(tail -c2 "$work/details.txt" | od -An -tx1 | tr -d ' ')"
      # The selected lines end without a line end; Copy All's last line ends in CR LF.
      if [[ "$keys" == alt+a ]]; then expected_ends=11 expected_last=0d0a; else expected_ends=10 expected_last=""; fi
      if ((line_feeds == expected_ends && crlf_lines == expected_ends)) &&
        { [[ "$last_bytes" == "$expected_last" ]] || [[ -z "$expected_last" && "$last_bytes" != *0a ]]; }; then
        ok "$label: $keys in Details copies the lines with CR LF, as the report's Copy"
      else
        fail "$label: $keys in Details copies the lines with CR LF, as the report's Copy"
        echo "     $line_feeds line feeds, $crlf_lines lines ending in CR, last bytes $last_bytes"
      fi
    done
    local lines
    lines="$(clipboard_after ctrl+a ctrl+c)"
    expect_line "$lines" "Exact Value ------------ 0.100000001490116119384765625" \
      "$label: F2 shows the exact value"
    expect_line "$lines" "C Literals ------------- 0x3DCCCCCDu  0x1.99999ap-4f  0.1f" \
      "$label: F2 shows the C literals"
    focus "$window"
    xdotool key --clearmodifiers Prior  # Page Up: float add 1.0
    focus "$details"
    lines="$(clipboard_after ctrl+a ctrl+c)"
    expect_line "$lines" "Exact Value ------------ 1.10000002384185791015625" \
      "$label: the Details window follows the word"
    expect_line "$lines" "Last Float Command ----- fadd1 3DCCCCCD -> 3F8CCCCD  flags: inexact" \
      "$label: the Details window shows the last float command and its flags"
    focus "$details"
    xdotool key --clearmodifiers Escape
    if window_gone "Details"; then ok "$label: Esc closes Details"; else fail "$label: Esc closes Details"; fi
  fi
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

mkdir -p "$work/home"
run_once "no window manager"
if command -v openbox >/dev/null; then
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  sleep 1
  run_once "openbox"
  kill "$wm_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
else
  echo "skip openbox run: openbox is not installed"
fi

if ((failures > 0)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "all passed"
