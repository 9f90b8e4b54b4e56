#!/usr/bin/env bash
# Builds bench/timing.cpp natively and as WebAssembly (Debian's emscripten) and
# prints Float_String and the twelve float operations side by side: ns per
# call, best of several rounds, with the WebAssembly-under-Node.js / native ratio.
#
#   bench/run_wasm_timing.sh [BUILD_DIR]     (default: build/timing beside bench/)
#
# Run it on a quiet machine: both columns are wall time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/timing}"
source "$root/scripts/emscripten.sh"

cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_UI=OFF \
  -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_TOOLS=OFF -DVANTREL_BUILD_WEB=OFF \
  -DVANTREL_BUILD_BENCH=ON >/dev/null
cmake --build "$build/native" --target vantrel_timing -j2 >/dev/null
vantrel_emscripten_configure "$build/wasm" -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_WEB=OFF \
  -DVANTREL_BUILD_BENCH=ON
cmake --build "$build/wasm" --target vantrel_timing -j2 >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/native/bench/vantrel_timing" >"$work/native.txt"
vantrel_node "$build/wasm/bench/vantrel_timing.js" >"$work/wasm.txt"

# Both print the same lines in the same order; the checksum of all results
# must agree too, as the same words give the same results on both.
paste -d ' ' "$work/native.txt" "$work/wasm.txt" | awk '
    $1 != $3 { print "lines differ: " $0 > "/dev/stderr"; failed = 1; exit }
    NR == 1 { print "ns per call         native   wasm (Node.js)   wasm / native" }
    $1 == "checksum" { if ($2 != $4) { print "checksums differ: " $0 > "/dev/stderr"; failed = 1 }
                       else print "checksums agree (" $2 ")"; next }
    { printf "  %-14s %9.1f %12.1f %14.2fx\n", $1, $2, $4, $4 / $2 }
    END { exit failed }'
