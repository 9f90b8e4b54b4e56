# Shell functions for building the core and ops as WebAssembly with Debian's
# emscripten and running the result under Node.js. Source this file:
#
#   source scripts/emscripten.sh
#   vantrel_emscripten_configure build/wasm [more cmake arguments]
#   cmake --build build/wasm --target core_tests ops_tests -j2
#   vantrel_node build/wasm/tests/core/core_tests.js
#
# Only core/, ops/ and their tests are configured (no Qt, no benchmarks, no tool).

# Debian's emscripten finds its JavaScript modules (acorn) only through
# NODE_PATH when the Node.js on the PATH is not Debian's own.
vantrel_emscripten_env() {
  if [[ -z "${NODE_PATH:-}" ]]; then
    NODE_PATH="$(dpkg -L node-acorn 2>/dev/null | awk '/\/nodejs$/ && !found { print; found = 1 }')"
    export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
  fi
}

# Runs a Node.js build output (the node of newer Node.js versions' fetch is not
# what emscripten 3.1.6 expects).
vantrel_node() {
  vantrel_emscripten_env
  node --no-experimental-fetch "$@"
}

# vantrel_emscripten_configure BUILD_DIR [cmake arguments...]; also exports NODE_PATH
# for the build that follows in the same shell.
vantrel_emscripten_configure() {
  local build_dir="$1"
  shift
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  vantrel_emscripten_env
  emcmake cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
    -DVANTREL_BUILD_UI=OFF -DVANTREL_BUILD_BENCH=OFF -DVANTREL_BUILD_TOOLS=OFF \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch" -DCMAKE_CXX_COMPILER_LAUNCHER= \
    "$@" >/dev/null
}
