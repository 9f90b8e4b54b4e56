#!/usr/bin/env bash
# Without any display the program explains itself in one line and exits 1,
# instead of the toolkit's abort.
set -uo pipefail
program="$1"
output="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)"
status=$?
echo "exit $status: $output"
[[ $status -eq 1 ]] || { echo "FAIL: exit status $status, expected 1"; exit 1; }
[[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ]] || { echo "FAIL: not one line"; exit 1; }
[[ "$output" == *"xvfb-run vantrel"* ]] || { echo "FAIL: no hint how to run it under xvfb-run"; exit 1; }
echo "1 passed, 0 failed"
