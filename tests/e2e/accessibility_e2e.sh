#!/usr/bin/env bash
# The real program as a screen reader sees it: through AT-SPI, on an
# accessibility bus of a D-Bus session started here, in a private X server.
# accessibility_e2e.py walks the window's tree and drives the program.
#
# Usage: accessibility_e2e.sh VANTREL_BINARY VANTREL_REPORT_BINARY
# Exit 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program="$(realpath "$1")"
report_tool="$(realpath "$2")"

# Displays of our own, apart from the other end-to-end scripts' ranges.
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
x_session_start 200 239 none xdotool dbus-run-session

# Debian's Python, where python3-pyatspi lives, whatever python3 is first on PATH.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "FAIL: python3-pyatspi is not installed"; exit 1; }
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "FAIL: at-spi2-core is not installed"; exit 1; }

# The session bus lives as long as the script; it starts the accessibility bus
# and its registry on demand, and takes them down when it ends.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
HOME="$work" dbus-run-session -- "$python" "$(dirname "${BASH_SOURCE[0]}")/accessibility_e2e.py" \
  "$program" "$report_tool"
