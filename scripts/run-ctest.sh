#!/usr/bin/env bash
# Runs ctest in the current build folder with the given arguments. When a test fails, the checks
# that failed are repeated at the very end, where a reader of only the last lines of a long run
# (a CI log cut short) still finds them.
set -uo pipefail
# The videos the tests make are the same for every build and checkout (the sanitizer build's, a
# new clone's): they are made once and kept with the user's other caches, keyed by what made them.
export ZZ_TEST_VIDEO_CACHE="${ZZ_TEST_VIDEO_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/zozorure/test-videos}"
ctest --output-on-failure -j "$(nproc)" "$@"
status=$?
if [ "$status" -ne 0 ] && [ -f Testing/Temporary/LastTest.log ]; then
  echo
  echo "The checks that failed:"
  grep -a -A 1 -E '^(FAIL!|XPASS) |^SUMMARY: [A-Za-z]+Sanitizer' Testing/Temporary/LastTest.log | cut -c 1-400 || true
fi
exit "$status"
