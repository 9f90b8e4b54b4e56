#!/usr/bin/env bash
# Builds the Debian package vantrel_<version>_<arch>.deb in Release (CPack, with
# its Depends found by dpkg-shlibdeps) and copies it into the current folder,
# or into the folder given:
#   ./scripts/package.sh [FOLDER]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mkdir -p "${1:-.}"
out="$(cd "${1:-.}" && pwd)"
build="$root/build/package"
bash "$root/scripts/setup.sh" package

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DVANTREL_BUILD_UI=ON -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCH=OFF -DVANTREL_BUILD_WEB=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/deb/*.deb
cpack --config "$build/CPackConfig.cmake" -B "$build/deb" >/dev/null
for deb in "$build"/deb/*.deb; do
  cp "$deb" "$out/"
  echo "$out/$(basename "$deb")"
done
