#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the trainer, all in one run on this machine, under a private
# Xvfb (1024x768x24):
#   1. start-up: from process start to the window's first frame with the first
#      task, and peak memory, against a bare Qt Widgets window of the same
#      size showing one line of text (pairs of runs in alternating order, each
#      with a fresh settings folder; medians), the shared objects loaded, and
#      the start-up's phases in process with their font loads;
#   2. one step of the game in process: a new task, a drop, Kész (1000 runs),
#      with the X round trips of each, then 1000 new tasks with two busy loops
#      running beside them;
#   3. a long session in process: 10000 tasks, new games and settings OKs;
#   4. the answer history in process: writing an answer, the next task with
#      missed facts coming back, the map of the facts over 100 000 answers.
# Builds Release first. Prints tables; the goals are reported, not enforced:
# the exit status is non-zero only when the measuring itself fails.
#
#   scripts/bench.sh [start-up pairs]        (default 21)
#
# BENCH_BUILD_DIR overrides the build folder (default build-bench).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BENCH_BUILD_DIR:-$ROOT/build-bench}"
PAIRS="${1:-21}"
GOAL_TIME=1.30
GOAL_MEMORY=1.12

for tool in Xvfb xdpyinfo cmake ninja awk; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/setup.sh installs it)" >&2; exit 2; }
done

echo "building Release in $BUILD ..."
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZIMZOM_BUILD_BENCH=ON -DZIMZOM_BUILD_TESTS=OFF >/dev/null
nice cmake --build "$BUILD" --target szorzotabla bench_lathato bench_ures_ablak bench_indulas bench_feladat bench_munkamenet \
    bench_naplo >/dev/null
TRAINER="$BUILD/bin/szorzótábla"
WATCH="$BUILD/bench/bench_lathato"
BARE="$BUILD/bench/bench_ures_ablak"

WORK="$(mktemp -d /tmp/bench-szorzotabla.XXXXXX)"
. "$ROOT/tests/common/x_munkamenet.sh"
BUSY=()
cleanup() {
    if ((${#BUSY[@]})); then kill "${BUSY[@]}" 2>/dev/null || true; fi
    xszerver_leallit
    rm -rf "$WORK"
}
trap cleanup EXIT

xszerver_indit 1024x768x24 "$WORK"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Nothing of the desktop the script may run in: no session bus, no
# accessibility bus. Every program measured here runs in this same setting;
# without a session bus Qt's accessibility bridge has D-Bus autolaunched at
# the first text shown, which both sides of the comparison pay.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON

median() { sort -n | awk '{v[NR]=$1} END {if (NR == 0) exit 1; print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

# One start: the watcher starts the program with a fresh settings folder and
# prints "map_ms .. frame_ms .. cpu_ms .. hwm_kb .. rss_kb .. maxrss_kb .. size WxH so N".
run_once() {
    local name="$1"; shift
    local config
    config="$(mktemp -d "$WORK/config.XXXXXX")"
    if ! XDG_CONFIG_HOME="$config" "$WATCH" "$name" 500 "$@" 2>"$WORK/err.txt"; then
        echo "start-up run of $* failed:" >&2; cat "$WORK/err.txt" >&2; exit 1
    fi
    rm -rf "$config"
}
field() { awk -v k="$1" '{for (i = 1; i < NF; i++) if ($i == k) print $(i+1)}'; }

LOAD_BEFORE="$(cut -d' ' -f1-3 /proc/loadavg)"
TEXT="Szorzótábla"

# Unmeasured first runs warm the file cache and tell the trainer's window
# size, which the yardstick then takes; they also list what each loads.
SIZE="$(BENCH_SO_LIST="$WORK/trainer.so" run_once "Zimzom Szorzótábla" "$TRAINER" | field size)"
BENCH_SO_LIST="$WORK/bare.so" run_once "Üres ablak" "$BARE" "$SIZE" "$TEXT" >/dev/null

: >"$WORK/trainer.txt"; : >"$WORK/bare.txt"
for i in $(seq "$PAIRS"); do
    # Alternate which of the pair starts first, so drift on the machine hits
    # both alike.
    if ((i % 2)); then order="trainer bare"; else order="bare trainer"; fi
    for p in $order; do
        case $p in
            trainer) run_once "Zimzom Szorzótábla" "$TRAINER" >>"$WORK/trainer.txt" ;;
            bare) run_once "Üres ablak" "$BARE" "$SIZE" "$TEXT" >>"$WORK/bare.txt" ;;
        esac
    done
done

med() { field "$1" <"$WORK/$2.txt" | median; }
list() { field "$1" <"$WORK/$2.txt" | tr '\n' ' '; }

echo
echo "== Machine"
echo "nproc $(nproc); $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'); memory $(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo)"
echo "Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?'); load average before: $LOAD_BEFORE"

echo
echo "== 1. Start-up to the first frame, $PAIRS pairs of runs, medians (window ${SIZE} on Xvfb 1024x768x24)"
echo "   yardstick: a bare Qt Widgets window of the same size showing one line of text"
echo "   first frame = first damage the X server reports on the window after it is mapped;"
echo "   CPU time = all the program's threads up to then (a busy machine disturbs it less)"
awk -v tf="$(med frame_ms trainer)" -v bf="$(med frame_ms bare)" \
    -v tm="$(med map_ms trainer)" -v bm="$(med map_ms bare)" \
    -v tc="$(med cpu_ms trainer)" -v bc="$(med cpu_ms bare)" \
    -v th="$(med hwm_kb trainer)" -v bh="$(med hwm_kb bare)" \
    -v tx="$(med maxrss_kb trainer)" -v bx="$(med maxrss_kb bare)" \
    -v ts="$(med so trainer)" -v bs="$(med so bare)" \
    -v gt="$GOAL_TIME" -v gm="$GOAL_MEMORY" 'BEGIN {
    printf "%-30s %9s %9s %7s %6s %s\n", "median", "trainer", "bare win", "ratio", "goal", ""
    row("start to first frame (ms)", tf, bf, gt)
    row("start to window mapped (ms)", tm, bm, "")
    row("CPU time to first frame (ms)", tc, bc, "")
    row("peak memory VmHWM (KiB)", th, bh, gm)
    row("max RSS at exit (KiB)", tx, bx, "")
    row("shared objects at first frame", ts, bs, "")
}
function row(name, t, b, g) {
    r = t / b
    printf "%-30s %9.1f %9.1f %7.3f %6s %s\n", name, t, b, r, g, g == "" ? "" : (r <= g ? "met" : "NOT met")
}'
echo "   trainer  first frame ms: $(list frame_ms trainer)"
echo "   bare win first frame ms: $(list frame_ms bare)"
pair_ratios() { paste -d' ' <(field "$1" <"$WORK/trainer.txt") <(field "$1" <"$WORK/bare.txt") | awk '{printf "%.3f\n", $1 / $2}'; }
echo "   first-frame ratio of each pair: $(pair_ratios frame_ms | tr '\n' ' ')"
echo "   median of the pairs' ratios: first frame $(pair_ratios frame_ms | median), CPU time $(pair_ratios cpu_ms | median), peak memory $(pair_ratios hwm_kb | median)"
echo "   trainer  CPU ms: $(list cpu_ms trainer)"
echo "   bare win CPU ms: $(list cpu_ms bare)"
echo "   trainer  VmHWM KiB: $(list hwm_kb trainer)"
echo "   bare win VmHWM KiB: $(list hwm_kb bare)"
echo "   shared objects the trainer loads beyond the bare window's:"
comm -23 <(sort "$WORK/trainer.so") <(sort "$WORK/bare.so") | sed 's/^/     /'
[[ -n "$(comm -23 <(sort "$WORK/trainer.so") <(sort "$WORK/bare.so"))" ]] || echo "     none"
echo "   image-format plugins or Qt SVG in the trainer at its first frame:" \
    "$(grep -E 'imageformats/|libQt6Svg' "$WORK/trainer.so" | xargs -r -n1 basename | tr '\n' ' ')"

# In process: the start-up's phases, medians of a few runs.
: >"$WORK/phases.txt"
for _ in 1 2 3 4 5; do
    config="$(mktemp -d "$WORK/config.XXXXXX")"
    XDG_CONFIG_HOME="$config" "$BUILD/bench/bench_indulas" >>"$WORK/phases.txt" 2>"$WORK/err.txt" \
        || { echo "bench_indulas failed:" >&2; cat "$WORK/err.txt" >&2; exit 1; }
done
echo
echo "   the trainer's start-up from main() on, in process, medians of 5 runs:"
printf "   %-36s %9s %9s %11s %12s %14s\n" "phase" "wall ms" "CPU ms" "font loads" "X round trips" "settings read"
for phase in $(awk '{print $1}' "$WORK/phases.txt" | awk '!seen[$0]++'); do
    printf "   %-36s %9.2f %9.2f %11s %12s %14s\n" "$phase" \
        "$(awk -v p="$phase" '$1 == p {print $2}' "$WORK/phases.txt" | median)" \
        "$(awk -v p="$phase" '$1 == p {print $3}' "$WORK/phases.txt" | median)" \
        "$(awk -v p="$phase" '$1 == p {print $4}' "$WORK/phases.txt" | median)" \
        "$(awk -v p="$phase" '$1 == p {print $5}' "$WORK/phases.txt" | median)" \
        "$(awk -v p="$phase" '$1 == p {print $6}' "$WORK/phases.txt" | median)"
done

run_inproc() {
    local config
    config="$(mktemp -d "$WORK/config.XXXXXX")"
    if ! XDG_CONFIG_HOME="$config" "$@" 2>"$WORK/err.txt"; then
        echo "$1 failed:" >&2; cat "$WORK/err.txt" >&2; exit 1
    fi
}

echo
echo "== 2. One step of the game, in process (the shown main window, 6 tiles, no congratulation window)"
run_inproc "$BUILD/bench/bench_feladat" 1000

echo
echo "   1000 new tasks alone, with two busy loops running beside them:"
for _ in 1 2; do
    ( while :; do :; done ) &
    BUSY+=($!)
done
run_inproc "$BUILD/bench/bench_feladat" 1000 new-tasks-only | sed 's/^/   /'
kill "${BUSY[@]}" 2>/dev/null || true
wait "${BUSY[@]}" 2>/dev/null || true
BUSY=()

echo
echo "== 3. Long session, in process: 10000 tasks with new games and settings OKs mixed in"
run_inproc "$BUILD/bench/bench_munkamenet" 10000

echo
echo "== 4. The answer history, in process: writing an answer, the next task with repetition on, the map"
run_inproc "$BUILD/bench/bench_naplo" 1000

echo
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
