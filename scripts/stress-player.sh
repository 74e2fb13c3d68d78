#!/usr/bin/env bash
# Runs one case of the player's source-kind test many times at once beside busy loops, so that
# the decoders fall behind as on a machine far too busy, and counts the runs that failed. Each
# run's output (with libvlc's warnings) is kept in the log folder.
#
# Usage: scripts/stress-player.sh [rounds] [runs at once] [busy loops] [test case]
# Default: 3 rounds of 8 runs beside 4 busy loops, the H.264-in-Matroska row; the build folder
# is $BUILD_DIR (default: build), the log folder $STRESS_LOGS (default: a new temporary one). A
# run is stopped after $STRESS_TIMEOUT seconds (default: 1800): the whole source table takes
# minutes on a machine this busy.
set -uo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
runs=${2:-8}
loops=${3:-4}
case=${4:-"shownStoredAndPhotographedAreOneFrame:H.264 in Matroska"}
test=${BUILD_DIR:-build}/tests/video/tst_playerkinds/tst_playerkinds
logs=${STRESS_LOGS:-$(mktemp -d)}
if [ ! -x "$test" ]; then
  echo "stress-player: $test is not built" >&2
  exit 2
fi
mkdir -p "$logs"

busy=()
for _ in $(seq "$loops"); do
  ( while :; do :; done ) &
  busy+=($!)
done
trap 'kill "${busy[@]}" 2>/dev/null' EXIT

failed=0
for round in $(seq "$rounds"); do
  started=()
  for run in $(seq "$runs"); do
    VLC_VERBOSE=1 timeout "${STRESS_TIMEOUT:-1800}" scripts/with-xvfb.sh "$test" "$case" >"$logs/$round-$run.log" 2>&1 &
    started+=($!)
  done
  for pid in "${started[@]}"; do
    wait "$pid" || true
  done
  for run in $(seq "$runs"); do
    log=$logs/$round-$run.log
    if ! grep -q '^Totals: [0-9]* passed, 0 failed' "$log"; then
      failed=$((failed + 1))
      echo "failed: $log"
      grep -m 1 -A 1 '^FAIL!' "$log"
    fi
  done
done
echo "$failed of $((rounds * runs)) runs failed; logs in $logs"
[ "$failed" -eq 0 ]
