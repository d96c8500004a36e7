#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the reading of the stored settings with libFuzzer (clang, ASan, UBSan)
# in a build of its own (build-fuzz; FUZZ_BUILD_DIR overrides it).
#
#   scripts/fuzz.sh --ci        as CI runs it: the seeds and every input in
#                               fuzz/korpusz/regresszio/ replayed, then a fixed
#                               number of inputs from a fixed seed, so a commit
#                               gives the same answer on every machine
#                               (FUZZ_RUNS, FUZZ_SEED override the figures)
#   scripts/fuzz.sh [SECONDS]   exploring, for a time (default 3600 s), on
#                               every core (FUZZ_JOBS overrides the number of
#                               processes); new interesting inputs collect in
#                               build-fuzz/korpusz
#
# A broken rule or a sanitizer report leaves the input in build-fuzz/talalat/
# and the script fails; copy that file into fuzz/korpusz/regresszio/ and
# tst_fuzz_korpusz replays it in every test run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}

case "${1:-}" in
    --ci) mode=ci ;;
    '') mode=explore; seconds=3600 ;;
    *[!0-9]*) echo "usage: $0 [--ci | SECONDS]" >&2; exit 2 ;;
    *) mode=explore; seconds=$1 ;;
esac
if [ "$mode" = explore ]; then
    jobs=${FUZZ_JOBS:-$(nproc)}
    if ! [[ "$jobs" =~ ^[0-9]+$ ]] || [ "$((10#$jobs))" -eq 0 ]; then
        echo "FUZZ_JOBS must be a number of processes, not '$jobs'" >&2
        exit 2
    fi
    jobs=$((10#$jobs))
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DZIMZOM_BUILD_FUZZ=ON \
    -DZIMZOM_BUILD_TESTS=OFF -DZIMZOM_BUILD_VIEWER=OFF >/dev/null
cmake --build "$build" --target fuzz_beallitas

mkdir -p "$build/talalat"
# Findings of an earlier run are not this run's.
rm -f "$build"/talalat/*

# Every input writes and replaces a few small files: in memory when we can,
# since on a disk the syncs and discards take most of the time.
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/zimzom-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

# A stored value can ask QSettings' reader for a list of billions of items
# (fuzz/korpusz/regresszio/hatalmas_foglalas asks for 48 GB). Outside the
# sanitizer that allocation fails, Qt goes on, and so does the game; ASan
# would end the process instead. So a failed allocation gives a null
# pointer here too, and what the code does with it is still checked.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:malloc_context_size=8:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
options=(-rss_limit_mb=4096 -max_len=4096 -artifact_prefix="$build/talalat/" -print_final_stats=1)
status=0
if [ "$mode" = ci ]; then
    runs=${FUZZ_RUNS:-2000}
    seed=${FUZZ_SEED:-20261213}
    # What libFuzzer keeps and mutates next must not vary between runs. It
    # follows the coverage of our code, so Qt's hash seed is fixed and the
    # corpus starts from the committed files only; it would also take up
    # compared values as it meets them, which include the random names of
    # temporary files and, with address space randomisation, pointers, so
    # that is off, and the addresses are fixed. The time limit per input only
    # catches a hang; it is generous for a loaded machine.
    export QT_HASH_SEED=0
    corpus="$build/korpusz-ci"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    setarch "$(uname -m)" -R "$build/fuzz/fuzz_beallitas" "$corpus" fuzz/korpusz/beallitas fuzz/korpusz/regresszio \
        -seed="$seed" -runs="$runs" -use_cmp=0 -use_memmem=0 -timeout=300 "${options[@]}" \
        >"$build/fuzz-ci.log" 2>&1 || status=$?
    # The full log stays in build-fuzz/fuzz-ci.log; a failure shows its end.
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$build/fuzz-ci.log" >&2
    else
        grep -E '^(INFO: Seed|stat::number_of_executed_units|stat::new_units_added)' "$build/fuzz-ci.log" || true
        echo "fuzz: inputs kept: $(cat "$corpus"/* | sha256sum | cut -c1-16) ($(ls "$corpus" | wc -l) files)"
    fi
    summary="$runs inputs from seed $seed"
else
    mkdir -p "$build/korpusz"
    # ASan records the call stack of every allocation and keeps each distinct
    # one for good. Qt's libraries have no frame pointers, so the stacks
    # reaching through them end in whatever the stack held: nearly every
    # input adds new ones, the process grows without end and every
    # allocation gets slower. A child process that runs for a while and then
    # gives way to a fresh one keeps both in bounds; the parent collects the
    # inputs, and any crash, leak, hang or memory limit still stops the run.
    # One child runs on each core. libFuzzer lets each new child run about a
    # second longer than the one before, which late in an hour cost a
    # quarter of the speed, so the run goes in rounds of at most five
    # minutes, each starting again with short-lived children and carrying
    # on with the inputs found so far in build-fuzz/korpusz.
    round_seconds=300
    start=$SECONDS
    while [ "$status" -eq 0 ] && [ $((SECONDS - start)) -lt "$seconds" ]; do
        left=$((seconds - (SECONDS - start)))
        "$build/fuzz/fuzz_beallitas" "$build/korpusz" fuzz/korpusz/beallitas fuzz/korpusz/regresszio \
            -fork="$jobs" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 \
            -max_total_time=$((left < round_seconds ? left : round_seconds)) -timeout=20 "${options[@]}" \
            || status=$?
    done
    summary="$seconds s ($jobs processes)"
fi

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$build/talalat")" ]; then
    echo "fuzz: FAILED (status $status); inputs that broke a rule:" >&2
    ls -l "$build/talalat" >&2
    exit 1
fi
echo "fuzz: no rule broken in $summary"
