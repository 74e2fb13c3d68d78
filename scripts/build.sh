#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR): everything, or only the targets named in
# $BUILD_TARGETS (space-separated). Arguments go to CMake's configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
options=()
# clang compiles this tree about twice as fast as g++ (its precompiled headers are read as far as
# an object needs them, g++ reads the whole of them into every object); the sanitizer build uses it
# too. A build folder keeps the compiler it was made with.
if [ -z "${CC:-}" ] && [ -z "${CXX:-}" ] && command -v clang++ >/dev/null; then
  export CC=clang CXX=clang++
fi
if command -v ccache >/dev/null; then
  options+=(-DCMAKE_C_COMPILER_LAUNCHER="$root/scripts/compile.sh" -DCMAKE_CXX_COMPILER_LAUNCHER="$root/scripts/compile.sh")
fi
# Ninja starts the next job as soon as one ends and checks what is out of date far faster than
# make; a build folder made with another generator keeps it.
if command -v ninja >/dev/null && { [ ! -f "$build/CMakeCache.txt" ] || grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; }; then
  options+=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${options[@]}" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DZZ_WERROR=ON "$@" >/dev/null
targets=()
for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j "${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
