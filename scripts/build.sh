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
  # Several checkouts of this tree share one compiler cache: paths below the checkout are hashed
  # relative to it. The precompiled headers are made in the same build that uses them, so their
  # time stamps and the definitions they were made with cannot differ from what the cache saw.
  # The cache learns an object's headers from the compiler's own dependency list instead of a
  # preprocessor run of its own, which read each precompiled header a second time per object.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  export CCACHE_DEPEND="${CCACHE_DEPEND:-1}"
  options+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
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
