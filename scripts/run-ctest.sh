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
  grep -a -A 1 -E '^(FAIL!|XPASS|QFATAL) |^SUMMARY: [A-Za-z]+Sanitizer' Testing/Temporary/LastTest.log | cut -c 1-400 || true
  # A test function that ran out of time has its threads' stacks dumped: where the window's thread
  # waited (its innermost frames, and those in this project's sources) says what hung.
  awk -v root="$(cd "$(dirname "$0")/.." && pwd)" '
    /^[0-9]+\/[0-9]+ Testing: / { test = $3 }
    /^=== Received signal at function time/ { dump = 1; main = 0; shown = 0; next }
    dump && /^=== End of stack trace ===/ { dump = 0; next }
    dump && /^Thread [0-9]+ \(/ { main = /^Thread 1 \(/; next }
    dump && main && /^#[0-9]+ / && (substr($1, 2) + 0 < 6 || index($0, root "/")) {
      if (!shown) { print "Where " test " waited when its time ran out:"; shown = 1 }
      line = $0
      gsub(root "/", "", line)
      print "  " substr(line, 1, 160)
    }' Testing/Temporary/LastTest.log || true
fi
exit "$status"
