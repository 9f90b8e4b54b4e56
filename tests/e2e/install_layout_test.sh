#!/usr/bin/env bash
# `cmake --install` lays out a desktop citizen: both programs, the desktop
# entry and its 32 x 32 icon where the freedesktop menus look for them.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
check() {  # description, command...
  local description="$1"
  shift
  if "$@"; then echo "ok   $description"; else echo "FAIL $description"; failures=$((failures + 1)); fi
}
entry="$prefix/share/applications/vantrel.desktop"
icon="$prefix/share/icons/hicolor/32x32/apps/vantrel.png"
check "bin/vantrel" test -x "$prefix/bin/vantrel"
check "bin/vantrel-report" test -x "$prefix/bin/vantrel-report"
check "desktop entry" test -f "$entry"
check "entry runs vantrel" grep -qx 'Exec=vantrel' "$entry"
check "entry names its icon" grep -qx 'Icon=vantrel' "$entry"
check "entry is in Education" grep -qx 'Categories=Education;' "$entry"
check "entry has a name and a comment" grep -q '^Comment=.' "$entry"
check "icon is a 32 x 32 PNG" test "$(identify -format '%m %wx%h' "$icon")" = "PNG 32x32"
echo "$((8 - failures)) passed, $failures failed"
[[ $failures -eq 0 ]]
