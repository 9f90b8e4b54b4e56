#!/usr/bin/env bash
# browser_keys.test.mjs in a private X server with openbox: real key presses
# to a headed Chromium. Exit 77 (skipped) when Xvfb is not installed.
#   browser_keys_e2e.sh NODE
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../e2e/x_session.sh
source "$here/../e2e/x_session.sh"
x_session_start 280 319 openbox xdotool
# Chromium's own profile and caches stay in the session's folder.
HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_CACHE_HOME="$work/.cache" \
  "$1" --test "$here/browser_keys.test.mjs"
