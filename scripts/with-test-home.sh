#!/usr/bin/env bash
# Runs a test program with a home folder of its own, empty at its start and removed after it: no
# test reads or writes the user's settings, documents or program data, and tests that run side by
# side never see each other's. The folder lies under ZZ_TEST_HOMES (in the build tree), where one
# left behind by a test that was killed stays out of the way. Caches stay where they were (the
# graphics driver's compiled shaders among them), so that every test does not build them anew.
set -uo pipefail
export XDG_CACHE_HOME="${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}"
mkdir -p "${ZZ_TEST_HOMES:?}"
home=$(mktemp -d "$ZZ_TEST_HOMES/home.XXXXXX") || exit 1
# The program has run here before: its project folder exists, so that no test meets the notice of
# a first start (a test of the first start makes a home of its own, see tests/support/testenv.h).
mkdir -p "$home/Documents/ZazudIradezod"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
"$@"
rc=$?
rm -rf "$home"
exit $rc
