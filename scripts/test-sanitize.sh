#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, together with the fuzz targets) into build-sanitize/, and runs every test that way.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
CC=clang CXX=clang++ BUILD_DIR="$build" "$root/scripts/build.sh" -DZZ_FUZZ=ON
cd "$build"
# intercept_tls_get_addr=0: the sanitizer runtime of this clang takes a block of dynamic
# thread-local storage whose address lies 16 bytes into a page for one with the header of glibcs
# older than 2.25 and reads the two words before it as that block's place and size; the leak check's
# tracer then dies at the process's exit ("Tracer caught signal 11") in whichever test the
# allocator happened to place such a block, and again on every run with the same allocations.
# The stack of each allocation is taken by its frame pointers (the runtime's default): the
# program's own frames all have them, and unwinding by the unwind tables on every allocation made
# the suite several times slower (and deadlocks under Mesa's shader compiler, which registers its
# tables while holding the unwinder's lock).
# clear_shadow_mmap_threshold: every allocation past 128 KB is a mapping of its own, and the runtime
# clears its shadow (an eighth of its size) as it maps and unmaps it; past the threshold it does so
# by mapping fresh zero pages over the shadow, and each such mapping flushes the address
# translations of every processor running one of the process's threads. libvlc and FFmpeg allocate
# each picture anew, so a video test did that many times a second. Up to 256 KB of shadow (pictures
# up to 2 MB) is cleared by writing zeros instead: the shadow holds the same either way.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0:clear_shadow_mmap_threshold=262144}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
"$root/scripts/run-ctest.sh" "$@"
