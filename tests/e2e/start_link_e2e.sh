#!/usr/bin/env bash
# The real program started with a link, a typed value or a bad argument, in a
# real X server: it starts on the link's word and colouring scheme, and a bad
# argument starts it on zero with the message box of its failures.
#
# The word is read from the report that Ctrl+C copies; the scheme from the
# window's pixels (the float scheme tints cells aqua, the integer one never).
#
# Usage: start_link_e2e.sh VANTREL_BINARY [openbox|none]
# Exit 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
x_session_start 330 369 "${2:-none}" xdotool xclip import convert

failures=0
ok() { echo "ok   $1"; }
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

# Starts the program with the given arguments; sets `window`.
start_program() {
  "$program" "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
  window="$(timeout 30 xdotool search --sync --onlyvisible --name "Dr. Orsk's Program to Vantrel" | head -n1)"
  [[ -n "$window" ]] || { echo "FAIL: the window did not appear for $*"; cat "$work/program.log"; exit 1; }
}

stop_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

# The report's hexadecimal word as Ctrl+C copies it (polled: the clipboard
# may hold an older text for a moment).
copied_word() {
  local copied="" word=""
  printf 'none' | xclip -selection clipboard
  focus_window "$window"
  for _ in $(seq 50); do
    xdotool key ctrl+c
    copied="$(xclip -o -selection clipboard 2>/dev/null || true)"
    word="$(sed -n 's/^Hexadecimal -* \([0-9A-F]*\).*/\1/p' <<<"$copied" | head -n1)"
    [[ -n "$word" ]] && break
    sleep 0.2
  done
  echo "$word"
}

aqua_pixels() {
  import -window "$window" "$work/window.png"
  convert "$work/window.png" -depth 8 txt:- | grep -c '#00FFFF' || true
}

expect_start() {  # expected word, expected scheme (float|int), what, arguments...
  local expected="$1" scheme="$2" what="$3"
  shift 3
  start_program "$@"
  local word aqua
  word="$(copied_word)"
  aqua="$(aqua_pixels)"
  if [[ "$word" == "$expected" ]]; then ok "$what starts on $word"; else fail "$what: word $word, expected $expected"; fi
  if [[ "$scheme" == float ]] && ((aqua > 1000)); then
    ok "$what: float tints ($aqua aqua pixels)"
  elif [[ "$scheme" == int ]] && ((aqua == 0)); then
    ok "$what: integer tints"
  else
    fail "$what: scheme $scheme expected, $aqua aqua pixels"
  fi
  stop_program
}

expect_start 3DCCCCCD float "a whole address" \
  "https://example.org/vantrel/vantrel.html#v1;w=3DCCCCCD;scheme=float;later=1"
expect_start 3F800000 int "a typed value" 1.0
expect_start FFFFFFFF int "a value after --" -- -1
expect_start 40490FDB float "a fragment with a typed value" "#v1;value=0x1.921fb6p1;scheme=float"

# A bad argument: the message box over the window, then the window on zero.
start_program pink
box=""
for _ in $(seq 100); do
  box="$(xdotool search --onlyvisible --name "^Dr. Orsk's Vantrel$" 2>/dev/null | head -n1 || true)"
  [[ -n "$box" ]] && break
  sleep 0.1
done
if [[ -n "$box" ]]; then
  ok "a bad argument shows the message box"
  focus_window "$box"
  xdotool key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^Dr. Orsk's Vantrel$" >/dev/null 2>&1 || break
    sleep 0.1
  done
else
  fail "a bad argument shows no message box"
fi
word="$(copied_word)"
if [[ "$word" == 00000000 ]]; then ok "a bad argument starts on zero"; else fail "a bad argument: word $word"; fi
stop_program

echo "$failures failed ($window_manager)"
((failures == 0))
