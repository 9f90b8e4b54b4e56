# A private X server for one end-to-end script; source it, then call
#   x_session_start FIRST_DISPLAY LAST_DISPLAY WINDOW_MANAGER TOOL...
# WINDOW_MANAGER is "openbox" (started inside the private server) or "none".
# It exits 77 (skipped) when Xvfb is not installed and 1 when a TOOL or the
# window manager is missing; otherwise it sets `work` (a temporary folder),
# `window_manager` and DISPLAY, and on exit kills `program_pid` (if the script
# set it), the window manager and the X server and removes `work`. Display
# ranges keep parallel scripts apart.

xvfb_pid=""
wm_pid=""
program_pid=""
work=""
window_manager=none

x_session_cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  [[ -n "$work" ]] && rm -rf "$work"
}

x_session_start() {
  local first="$1" last="$2"
  window_manager="$3"
  shift 3
  if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed"
    exit 77
  fi
  local tool wm_tools=()
  case "$window_manager" in
    none) ;;
    openbox) wm_tools=(openbox) ;;
    *) echo "FAIL: unknown window manager $window_manager"; exit 1 ;;
  esac
  for tool in "$@" xwininfo xprop "${wm_tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
  done

  work="$(mktemp -d)"
  trap x_session_cleanup EXIT

  local number display=""
  for number in $(seq "$first" "$last"); do
    if [[ ! -e /tmp/.X${number}-lock && ! -e /tmp/.X11-unix/X${number} ]]; then
      display=":$number"
      break
    fi
  done
  [[ -n "$display" ]] || { echo "FAIL: no free X display number"; exit 1; }
  export DISPLAY="$display"

  # -noreset: by default the server resets when its last client leaves, and a
  # client connecting during the reset (the program, just after a probe or a
  # helper has gone) is turned away with "could not connect to display".
  Xvfb "$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local started=no
  for _ in $(seq 200); do
    if xdotool getmouselocation >/dev/null 2>&1; then started=yes; break; fi
    sleep 0.1
  done
  if [[ "$started" != yes ]]; then
    echo "FAIL: Xvfb did not start"
    cat "$work/xvfb.log"
    exit 1
  fi
  [[ "$window_manager" == none ]] || x_session_start_window_manager
}

# Openbox with its stock settings (a private home, so no user's own), ready
# once it has announced itself on the root window.
x_session_start_window_manager() {
  mkdir -p "$work/wm-home"
  HOME="$work/wm-home" XDG_CONFIG_HOME="$work/wm-home/.config" \
    openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  echo "FAIL: $window_manager did not start"
  cat "$work/wm.log"
  exit 1
}

# Gives the window the keyboard focus: through the window manager when there
# is one, directly on a bare server, where nobody else hands it out.
focus_window() {
  if [[ "$window_manager" == none ]]; then
    xdotool windowfocus --sync "$1"
  else
    xdotool windowactivate --sync "$1"
  fi
}

# The window's client area on the screen: sets CLIENT_X CLIENT_Y CLIENT_W CLIENT_H.
client_geometry() {
  local info
  info="$(xwininfo -id "$1")"
  CLIENT_X="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
  CLIENT_Y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
  CLIENT_W="$(sed -n 's/^ *Width: *//p' <<<"$info")"
  CLIENT_H="$(sed -n 's/^ *Height: *//p' <<<"$info")"
}

# The window as the user sees it, frame included: the geometry of its frame
# window (the ancestor the window manager made a child of the root; the
# window itself on a bare server). Sets FRAME_X FRAME_Y FRAME_W FRAME_H, and
# FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM from _NET_FRAME_EXTENTS.
frame_geometry() {
  client_geometry "$1"
  local root window="$1" parent info
  root="$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')"
  while :; do
    parent="$(xwininfo -children -id "$window" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')"
    [[ -z "$parent" || "$parent" == "$root" ]] && break
    window="$parent"
  done
  info="$(xwininfo -id "$window")"
  FRAME_X="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
  FRAME_Y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
  FRAME_W="$(sed -n 's/^ *Width: *//p' <<<"$info")"
  FRAME_H="$(sed -n 's/^ *Height: *//p' <<<"$info")"
  FRAME_LEFT=0 FRAME_RIGHT=0 FRAME_TOP=0 FRAME_BOTTOM=0
  local extents
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')"
  [[ -n "$extents" ]] && IFS=, read -r FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM <<<"$extents"
  return 0
}
