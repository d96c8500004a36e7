#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test through CTest twice:
# a normal build, then one with AddressSanitizer and UndefinedBehaviorSanitizer
# that fails on any report. The web engine does not run under the sanitizers,
# so the viewer's tests (label "webengine") stay out of the second run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZIMZOM_SANITIZE=ON
cmake --build build-asan
here=$(pwd)
# strict_string_checks stays off: libxkbcommon-x11 hands strndup() X atom
# names that are not NUL-terminated, within the length it passes, which the
# strict check reports as an overflow in the system library. A failed
# allocation gives a null pointer, as it does outside the sanitizer: a
# damaged settings file can ask Qt for one far larger than memory (see
# scripts/fuzz.sh).
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1" \
LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    ctest --test-dir build-asan --output-on-failure -LE webengine
scripts/fuzz.sh --ci
