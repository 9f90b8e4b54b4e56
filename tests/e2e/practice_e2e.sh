#!/usr/bin/env bash
# Help, Practice... in the real program, keyboard only, as a student works
# it, read back through AT-SPI (practice_e2e.py), in a private X server with
# or without a window manager.
#
# Usage: practice_e2e.sh VANTREL_BINARY VANTREL_REPORT_BINARY [none|openbox]
# Exit 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program="$(realpath "$1")"
report_tool="$(realpath "$2")"

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
x_session_start 370 409 "${3:-none}" xdotool dbus-run-session

# Debian's Python, where python3-pyatspi lives, whatever python3 is first on PATH.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "FAIL: python3-pyatspi is not installed"; exit 1; }

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
HOME="$work" dbus-run-session -- "$python" "$(dirname "${BASH_SOURCE[0]}")/practice_e2e.py" \
  "$program" "$report_tool"
