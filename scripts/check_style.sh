#!/usr/bin/env bash
# The code style, mechanically: clang-format leaves every C++ file as it is,
# clang-tidy (.clang-tidy: the naming convention) finds nothing in the
# sources compiled by the build in BUILD_DIR, and ESLint (web/eslint.config.js,
# installed by npm ci in web/) finds nothing in the page's JavaScript, its
# tests and its benchmark.
#
#   check_style.sh BUILD_DIR     (BUILD_DIR holds compile_commands.json)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
cd "$root"

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
status=0
echo "== clang-format =="
clang-format --dry-run --Werror "${sources[@]}" || status=1

# clang-tidy 14 reads Capitalised_Snake as "starts with a capital", so a
# constant written kCamelCase gets through it; this catches that.
echo "== constant names =="
if grep -nE '\bk[A-Z][a-z0-9]+[A-Z]' "${sources[@]}"; then
  echo "constants are k + Capitalised_Snake (kHex_Digits, not kHexDigits)"
  status=1
fi

echo "== ESLint =="
eslint="$root/web/node_modules/.bin/eslint"
if [[ -x "$eslint" ]]; then
  mapfile -t scripts < <(git ls-files -- 'web/page/*.js' 'web/*.mjs' 'tests/web/*.mjs' 'bench/web/*.mjs' 'web/eslint.config.js')
  "$eslint" --config web/eslint.config.js --max-warnings 0 "${scripts[@]}" || status=1
else
  echo "ESLint is not installed: run npm ci in web/ (scripts/setup.sh does it)"
  status=1
fi

echo "== clang-tidy =="
# The project's own translation units (not Qt's generated ones) that this build compiles.
mapfile -t units < <(python3 -c '
import json, sys
built = {entry["file"] for entry in json.load(open(sys.argv[1]))}
for name in sys.argv[2:]:
    if name in built:
        print(name)
' "$build/compile_commands.json" "${sources[@]/#/$root/}")
# GCC-only warning options of the build are no concern of clang's.
run-clang-tidy -quiet -p "$build" -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option \
  "${units[@]}" >"$build/clang-tidy.log" 2>&1 || {
  grep -E 'error:|warning:' "$build/clang-tidy.log" | sort -u
  status=1
}
exit "$status"
