#!/usr/bin/env bash
# Builds the core, ops and command-line tool for the other platforms whose
# results must be byte for byte the same, and runs their tests there:
#   1. aarch64 (Debian's cross compiler), under qemu-aarch64: core, ops and tool tests;
#   2. Clang on x86-64: core, ops and tool tests, with the x87 cross-check;
#   3. WebAssembly (Debian's emscripten), under Node.js: core and ops tests;
#   4. Clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer:
#      each fuzz target a fixed number of runs from a fixed seed (longer runs:
#      scripts/fuzz.sh).
# Then the practice worksheets of a few seeds, compared byte for byte across
# the three builds. Only those targets are built. Called by scripts/test.sh.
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

# The practice worksheets, their answer keys and JSON lines: the Clang build's
# vantrel-report writes the reference; the aarch64 tool (under qemu) and the
# WebAssembly model (under Node.js, which has no tool) must write the same bytes.
echo "== practice worksheets, x86-64 against aarch64 and WebAssembly =="
sheets="$(mktemp -d)"
trap 'rm -rf "$sheets"' EXIT
for run in "1 25 all" "2026 60 all" "18446744073709551615 18 predict,neighbours,bits_to_value"; do
  read -r seed count kinds <<<"$run"
  kinds_option=()
  [[ $kinds == all ]] || kinds_option=(--kinds "$kinds")
  for mode in sheet answers json; do
    mode_option=()
    [[ $mode == answers ]] && mode_option=(--answers)
    [[ $mode == json ]] && mode_option=(--json)
    name="$sheets/$seed-$mode"
    "$root/build/clang/tools/vantrel-report" --worksheet "$seed" --count "$count" \
      "${kinds_option[@]}" "${mode_option[@]}" >"$name.x86-64"
    qemu-aarch64 -L /usr/aarch64-linux-gnu "$root/build/aarch64/tools/vantrel-report" \
      --worksheet "$seed" --count "$count" "${kinds_option[@]}" "${mode_option[@]}" >"$name.aarch64"
    vantrel_node "$root/build/wasm/tests/model/worksheet_print.js" "$seed" "$count" "$kinds" \
      "$mode" >"$name.wasm"
    for platform in aarch64 wasm; do
      if ! cmp "$name.x86-64" "$name.$platform"; then
        echo "worksheet seed $seed ($mode) differs on $platform"
        status=1
      fi
    done
  done
done

cmake -S "$root" -B "$root/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVANTREL_BUILD_FUZZ=ON -DVANTREL_BUILD_UI=OFF -DVANTREL_BUILD_BENCH=OFF -DVANTREL_BUILD_WEB=OFF \
  -DVANTREL_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build/fuzz" -j"$jobs" --target vantrel_fuzz_targets
run_ctest "Fuzz targets (libFuzzer, ASan, UBSan), fixed seed and runs" "$root/build/fuzz"

exit "$status"
