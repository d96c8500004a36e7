#!/usr/bin/env bash
# Fuzzes the reading of the stored settings with libFuzzer (clang, ASan, UBSan)
# in a build of its own (build-fuzz; FUZZ_BUILD_DIR overrides it).
#
#   scripts/fuzz.sh --short     about a minute, as CI runs it
#   scripts/fuzz.sh [SECONDS]   a longer run (default 3600 s)
#
# New interesting inputs collect in build-fuzz/korpusz (the seeds in
# fuzz/korpusz/beallitas stay as they are). A broken rule or a sanitizer report
# leaves the input in build-fuzz/talalat/ and the script fails; copy that file
# into fuzz/korpusz/regresszio/ and tst_fuzz_korpusz replays it in every test
# run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}

case "${1:-}" in
    --short) seconds=60 ;;
    '') seconds=3600 ;;
    *[!0-9]*) echo "usage: $0 [--short | SECONDS]" >&2; exit 2 ;;
    *) seconds=$1 ;;
esac

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DZIMZOM_BUILD_FUZZ=ON \
    -DZIMZOM_BUILD_TESTS=OFF -DZIMZOM_BUILD_VIEWER=OFF >/dev/null
cmake --build "$build" --target fuzz_beallitas

mkdir -p "$build/korpusz" "$build/talalat"
# Inputs found earlier are kept in the corpus; old findings are not.
rm -f "$build"/talalat/*

# Every input writes and replaces a few small files: in memory when we can,
# since on a disk the syncs and discards take most of the time.
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/zimzom-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:malloc_context_size=8"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
status=0
"$build/fuzz/fuzz_beallitas" "$build/korpusz" fuzz/korpusz/beallitas fuzz/korpusz/regresszio \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=4096 \
    -artifact_prefix="$build/talalat/" -print_final_stats=1 || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$build/talalat")" ]; then
    echo "fuzz: FAILED (status $status); inputs that broke a rule:" >&2
    ls -l "$build/talalat" >&2
    exit 1
fi
echo "fuzz: no rule broken in $seconds s"
