#!/usr/bin/env bash
# Installs the Debian packages a purpose needs; only what is missing is
# installed, with sudo when not running as root.
#
#   setup.sh run          building and running the program
#   setup.sh package      that, plus the tools that make and check the Debian package
#   setup.sh test         all that, plus the tests and benchmarks (the default)
#   setup.sh --list WHAT  prints the packages WHAT needs, one a line; installs nothing
# For run and test it also installs the page's build and lint tools (esbuild,
# ESLint) in web/ with npm ci, exactly as web/package-lock.json locks them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Building and running: compiler, Qt, and the fonts the window is drawn in
# (and Node.js with npm for the page's tools, unless one is installed).
run_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libxcb1-dev libfontconfig-dev
  nlohmann-json3-dev
  fonts-liberation2 fonts-dejavu-core
)
# Tests and benchmarks: GoogleTest, Google Benchmark, a private X server with
# a window manager and the tools that drive and read it, hyperfine; emscripten
# and Chromium for the browser page (Node.js and npm too, unless one is installed);
# AT-SPI, its Python bindings and a D-Bus session bus for the screen-reader test;
# for the core's tests on the other platforms, Clang and the aarch64 cross
# compiler with qemu; clang-format and clang-tidy for the style check.
test_packages=(
  libgtest-dev googletest libbenchmark-dev
  clang g++-aarch64-linux-gnu qemu-user
  xvfb xauth xdotool x11-utils openbox xclip imagemagick hyperfine
  emscripten chromium
  at-spi2-core python3-pyatspi dbus-daemon
  clang-format clang-tidy
)
# The Debian package: man pages, dpkg-shlibdeps (with file) and the validators.
package_packages=(
  help2man dpkg-dev file lintian desktop-file-utils appstream
)

list_only=no
if [[ "${1:-}" == "--list" ]]; then
  list_only=yes
  shift
fi
case "${1:-test}" in
  run)
    packages=("${run_packages[@]}")
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
    ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test)
    packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}")
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
    ;;
  *)
    echo "usage: setup.sh [--list] [run|package|test]" >&2
    exit 2
    ;;
esac

if [[ "$list_only" == yes ]]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

case "${1:-test}" in
  run | test) (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error) ;;
esac
