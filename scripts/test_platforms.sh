#!/usr/bin/env bash
# Builds the core, ops and command-line tool for the other platforms whose
# results must be byte for byte the same, and runs their tests there:
#   1. aarch64 (Debian's cross compiler), under qemu-aarch64: core, ops and tool tests;
#   2. Clang on x86-64: core, ops and tool tests, with the x87 cross-check;
#   3. WebAssembly (Debian's emscripten), under Node.js: core and ops tests.
# Only those targets are built. Called by scripts/test.sh.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
source "$root/scripts/emscripten.sh"
vantrel_emscripten_env
status=0

run_ctest() {
  echo "== $1 =="
  ctest --test-dir "$2" --output-on-failure -j"$jobs" || status=1
}

cmake -S "$root" -B "$root/build/aarch64" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
  -DVANTREL_BUILD_UI=OFF -DVANTREL_BUILD_BENCH=OFF -DVANTREL_BUILD_WEB=OFF >/dev/null
cmake --build "$root/build/aarch64" -j"$jobs"
run_ctest "aarch64 build, under qemu-aarch64" "$root/build/aarch64"

cmake -S "$root" -B "$root/build/clang" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  -DVANTREL_BUILD_UI=OFF -DVANTREL_BUILD_BENCH=OFF -DVANTREL_BUILD_WEB=OFF >/dev/null
cmake --build "$root/build/clang" -j"$jobs"
run_ctest "Clang build" "$root/build/clang"

vantrel_emscripten_configure "$root/build/wasm"
cmake --build "$root/build/wasm" -j"$jobs"
run_ctest "WebAssembly build, under Node.js" "$root/build/wasm"

exit "$status"
