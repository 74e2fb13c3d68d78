#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-sanitize/ (the build of scripts/test-sanitize.sh) and runs each for a while.
#   scripts/fuzz.sh [seconds per target] [target ...]
# Seeds are made fresh by the program itself; what a target learns is kept in
# build-sanitize/corpus/<target>/, and every finding lands in build-sanitize/findings/<target>/.
# Every target has a dictionary, fuzz/<target>.dict, of its format's names, markers and numbers at
# the limits: without one a short run rarely builds the inputs that reach the deeper faults.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
"$root/scripts/install-deps.sh"
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
CC=clang CXX=clang++ BUILD_DIR="$build" "$root/scripts/build.sh" -DZZ_FUZZ=ON

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$build"/fuzz/fuzz_*; do
    if [ -f "$t" ] && [ -x "$t" ]; then targets+=("$(basename "$t" | sed 's/^fuzz_//')"); fi
  done
fi

seeds="$build/seeds"
rm -rf "$seeds"
ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/fuzz-seeds" "$seeds"

# See test-sanitize.sh for why the runtime must not intercept __tls_get_addr. The quarantine of
# freed memory is kept to 64 MB: libFuzzer's leak check after an input that keeps more than it
# frees walks every chunk, the quarantined ones too, and with the default 256 MB each check took
# as long as a hundred inputs. 64 MB still holds far more than one input ever frees.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:malloc_limit_mb=2048:intercept_tls_get_addr=0:quarantine_size_mb=64}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan-fuzz-suppressions.txt:print_suppressions=0}"
# Any finding of UndefinedBehaviorSanitizer stops the target (options given later win).
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:halt_on_error=1"

# One target a core: each still gets its whole time of one core.
fuzz_one() {
  local t="$1" corpus="$build/corpus/$1" findings="$build/findings/$1" dict="$root/fuzz/$1.dict"
  mkdir -p "$corpus" "$findings" "$seeds/$t"
  if [ ! -f "$dict" ]; then
    echo "fuzz_$t: no dictionary $dict"
    return 1
  fi
  if ! "$build/fuzz/fuzz_$t" "$corpus" "$seeds/$t" -dict="$dict" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -max_len=200000 -print_final_stats=1 -artifact_prefix="$findings/" 2>"$build/fuzz_$t.log"; then
    echo "fuzz_$t: FINDING (see $build/fuzz_$t.log and $findings/)"
    tail -40 "$build/fuzz_$t.log"
    return 1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/fuzz_$t.log" | sed "s/^/fuzz_$t: /"
}

echo "== ${#targets[@]} fuzz targets for ${seconds}s each, $(nproc) at a time"
failed=0
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  fuzz_one "$t" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
