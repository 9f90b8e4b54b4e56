# A private X server for one end-to-end script; source it, then call
#   x_session_start FIRST_DISPLAY LAST_DISPLAY TOOL...
# It exits 77 (skipped) when Xvfb is not installed and 1 when a TOOL is
# missing; otherwise it sets `work` (a temporary folder) and DISPLAY, and on
# exit kills `program_pid` (if the script set it) and the X server and
# removes `work`. Display ranges keep parallel scripts apart.

xvfb_pid=""
program_pid=""
work=""

x_session_cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  [[ -n "$work" ]] && rm -rf "$work"
}

x_session_start() {
  local first="$1" last="$2"
  shift 2
  if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed"
    exit 77
  fi
  local tool
  for tool in "$@"; do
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

  Xvfb "$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    xdotool getmouselocation >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "FAIL: Xvfb did not start"
  cat "$work/xvfb.log"
  exit 1
}
