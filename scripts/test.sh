#!/usr/bin/env bash
# Sets up, builds everything and runs every test through CTest:
#   1. core, ops and tool tests built with AddressSanitizer + UndefinedBehaviorSanitizer;
#   2. the core, ops and tool tests on aarch64 (under qemu), with Clang, and as
#      WebAssembly (under Node.js): scripts/test_platforms.sh;
#   3. the code style: clang-format and clang-tidy (scripts/check_style.sh);
#   4. the Release build (-O2, where the float model must still catch every
#      overflow): all unit, widget and end-to-end tests, and the Debian package
#      built and checked. Its summary comes last.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
bash "$root/scripts/setup.sh" test

cmake -S "$root" -B "$root/build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTREL_SANITIZE=ON -DVANTREL_BUILD_UI=OFF -DVANTREL_BUILD_BENCH=OFF -DVANTREL_BUILD_WEB=OFF >/dev/null
cmake --build "$root/build/sanitize" -j"$jobs"

cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release \
  -DVANTREL_BUILD_TESTS=ON -DVANTREL_BUILD_BENCH=ON >/dev/null
cmake --build "$root/build/release" -j"$jobs"

# playwright-core for the page's tests, exactly as locked (it uses the system Chromium).
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)

status=0
bash "$root/scripts/test_platforms.sh" || status=1
echo "== Code style =="
bash "$root/scripts/check_style.sh" "$root/build/release" || status=1
echo "== Sanitizer build (address, undefined) =="
ctest --test-dir "$root/build/sanitize" --output-on-failure -j"$jobs" || status=1
echo "== Release build =="
ctest --test-dir "$root/build/release" --output-on-failure || status=1
exit "$status"
