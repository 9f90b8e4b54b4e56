#!/usr/bin/env bash
# Runs every fuzz target for longer than the test command does: SECONDS each
# (default 300), from the seed corpus in fuzz/corpus, with new inputs kept in
# build/fuzz/long-corpus/<target>. A crash stops that target and leaves its
# input as crash-* in the current folder; the script then exits 1.
#
#   scripts/fuzz.sh [SECONDS] [TARGET ...]     (default: every target)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-300}"
shift || true
build="$root/build/fuzz"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVANTREL_BUILD_FUZZ=ON -DVANTREL_BUILD_UI=OFF -DVANTREL_BUILD_WEB=OFF \
  -DVANTREL_BUILD_BENCH=OFF -DVANTREL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target vantrel_fuzz_targets

if [[ $# -eq 0 ]]; then
  mapfile -t targets < <(cd "$build/fuzz" && find . -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x -printf '%f\n' | sort)
else
  targets=("$@")
fi
status=0
for target in "${targets[@]}"; do
  seeds="$root/fuzz/corpus/${target#fuzz_}"
  work="$build/long-corpus/$target"
  mkdir -p "$work"
  echo "== $target, ${seconds}s"
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    "$work" "$seeds" || status=1
done
exit "$status"
