#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Valgrind memcheck over the real trainer under a private X server: start-up,
# a right answer with the congratulation closed by Enter, a wrong answer, a
# new game, the settings dialog left with Escape and confirmed with Enter,
# the help window closed with OK, and File > Kilép; all with real input
# (tests/hardening/valgrind_menet.py). Fails on any invalid read or write, use
# of an uninitialised value, or definite leak that scripts/valgrind.supp does
# not explain. Takes several minutes, so it is not part of scripts/test.sh.
#
#   scripts/valgrind.sh          (VALGRIND_BUILD_DIR overrides build-valgrind)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${VALGRIND_BUILD_DIR:-$root/build-valgrind}

scripts/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZIMZOM_BUILD_TESTS=OFF -DZIMZOM_BUILD_VIEWER=OFF >/dev/null
cmake --build "$build" --target szorzotabla

log=$build/valgrind.log
status=0
PYTHONPATH="$root/tests/common${PYTHONPATH:+:$PYTHONPATH}" \
    tests/e2e/xvfb_munkamenet.sh /usr/bin/python3 tests/hardening/valgrind_menet.py \
    valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --error-exitcode=99 --track-origins=yes \
    --suppressions="$root/scripts/valgrind.supp" --gen-suppressions=all --num-callers=40 \
    --log-file="$log" "$build/bin/szorzótábla" || status=$?

echo "--- $log"
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|suppressed:" "$log" || true
if [ "$status" -ne 0 ]; then
    echo "valgrind: FAILED (status $status); the reports are in $log"
    exit 1
fi
echo "valgrind: no error"
