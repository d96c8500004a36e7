#!/usr/bin/env bash
# Benchmarks of the trainer, all in one run on this machine, under a private
# Xvfb (1024x768x24):
#   1. start-up: from process start to the window's first frame with the first
#      task, and peak memory, against a bare Qt Widgets window of the same
#      size (runs alternate, each with a fresh settings folder; medians);
#   2. one step of the game in process: a new task, a drop, Kész (1000 runs);
#   3. a long session in process: 10000 tasks, new games and settings OKs.
# Builds Release first. Prints tables; the goals are reported, not enforced:
# the exit status is non-zero only when the measuring itself fails.
#
#   scripts/bench.sh [start-up runs]        (default 15)
#
# BENCH_BUILD_DIR overrides the build folder (default build-bench).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BENCH_BUILD_DIR:-$ROOT/build-bench}"
RUNS="${1:-15}"
GOAL=1.25

for tool in Xvfb xdpyinfo cmake ninja awk; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/setup.sh installs it)" >&2; exit 2; }
done

echo "building Release in $BUILD ..."
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZIMZOM_BUILD_BENCH=ON -DZIMZOM_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target szorzotabla bench_lathato bench_ures_ablak bench_indulas bench_feladat bench_munkamenet \
    >/dev/null
TRAINER="$BUILD/bin/szorzótábla"
WATCH="$BUILD/bench/bench_lathato"
BARE="$BUILD/bench/bench_ures_ablak"

WORK="$(mktemp -d /tmp/bench-szorzotabla.XXXXXX)"
. "$ROOT/tests/common/x_munkamenet.sh"
cleanup() {
    xszerver_leallit
    rm -rf "$WORK"
}
trap cleanup EXIT

xszerver_indit 1024x768x24 "$WORK"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Nothing of the desktop the script may run in: no session bus, no
# accessibility bus. Every program measured here runs in this same setting.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON

median() { sort -n | awk '{v[NR]=$1} END {if (NR == 0) exit 1; print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

# One start: the watcher starts the program with a fresh settings folder and
# prints "map_ms .. frame_ms .. hwm_kb .. rss_kb .. maxrss_kb .. size WxH".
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

# Unmeasured first runs warm the file cache and tell the trainer's window
# size, which the yardsticks then take.
SIZE="$(run_once "Zimzom Szorzótábla" "$TRAINER" | field size)"
run_once "Üres ablak" "$BARE" "$SIZE" >/dev/null
run_once "Üres ablak" "$BARE" "$SIZE" "Szorzótábla" >/dev/null

: >"$WORK/trainer.txt"; : >"$WORK/bare.txt"; : >"$WORK/label.txt"
for i in $(seq "$RUNS"); do
    # Rotate the order so drift on the machine hits all alike.
    case $((i % 3)) in
        0) order="trainer bare label" ;;
        1) order="bare label trainer" ;;
        2) order="label trainer bare" ;;
    esac
    for p in $order; do
        case $p in
            trainer) run_once "Zimzom Szorzótábla" "$TRAINER" >>"$WORK/trainer.txt" ;;
            bare) run_once "Üres ablak" "$BARE" "$SIZE" >>"$WORK/bare.txt" ;;
            label) run_once "Üres ablak" "$BARE" "$SIZE" "Szorzótábla" >>"$WORK/label.txt" ;;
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
echo "== 1. Start-up to the first frame, $RUNS runs each, medians (window ${SIZE} on Xvfb 1024x768x24)"
echo "   first frame = first damage the X server reports on the window after it is mapped;"
echo "   CPU time = all the program's threads up to then (a busy machine disturbs it less)"
awk -v tf="$(med frame_ms trainer)" -v bf="$(med frame_ms bare)" -v lf="$(med frame_ms label)" \
    -v tm="$(med map_ms trainer)" -v bm="$(med map_ms bare)" -v lm="$(med map_ms label)" \
    -v tc="$(med cpu_ms trainer)" -v bc="$(med cpu_ms bare)" -v lc="$(med cpu_ms label)" \
    -v th="$(med hwm_kb trainer)" -v bh="$(med hwm_kb bare)" -v lh="$(med hwm_kb label)" \
    -v tx="$(med maxrss_kb trainer)" -v bx="$(med maxrss_kb bare)" -v lx="$(med maxrss_kb label)" -v g="$GOAL" 'BEGIN {
    printf "%-28s %9s %9s %7s %6s %-8s %11s %7s\n", "median", "trainer", "bare win", "ratio", "goal", "", "win+label", "ratio"
    row("start to first frame (ms)", tf, bf, lf, 1)
    row("start to window mapped (ms)", tm, bm, lm, 0)
    row("CPU time to first frame (ms)", tc, bc, lc, 0)
    row("peak memory VmHWM (KiB)", th, bh, lh, 1)
    row("max RSS at exit (KiB)", tx, bx, lx, 0)
}
function row(name, t, b, l, goal) {
    r = t / b
    printf "%-28s %9.1f %9.1f %7.3f %6s %-8s %11.1f %7.3f\n", name, t, b, r, goal ? g : "", goal ? (r <= g ? "met" : "NOT met") : "", l, t / l
}'
echo "   trainer  first frame ms: $(list frame_ms trainer)"
echo "   bare win first frame ms: $(list frame_ms bare)"
echo "   win+label first frame ms: $(list frame_ms label)"
echo "   trainer  CPU ms: $(list cpu_ms trainer)"
echo "   bare win CPU ms: $(list cpu_ms bare)"
echo "   win+label CPU ms: $(list cpu_ms label)"
echo "   trainer  VmHWM KiB: $(list hwm_kb trainer)"
echo "   bare win VmHWM KiB: $(list hwm_kb bare)"
echo "   win+label VmHWM KiB: $(list hwm_kb label)"

# In process: the start-up's phases, medians of a few runs.
: >"$WORK/phases.txt"
for _ in 1 2 3 4 5; do
    config="$(mktemp -d "$WORK/config.XXXXXX")"
    XDG_CONFIG_HOME="$config" "$BUILD/bench/bench_indulas" >>"$WORK/phases.txt" 2>"$WORK/err.txt" \
        || { echo "bench_indulas failed:" >&2; cat "$WORK/err.txt" >&2; exit 1; }
done
echo
echo "   the trainer's start-up from main() on, in process, medians of 5 runs:"
printf "   %-36s %9s %9s\n" "phase" "wall ms" "CPU ms"
for phase in $(awk '{print $1}' "$WORK/phases.txt" | awk '!seen[$0]++'); do
    printf "   %-36s %9.2f %9.2f\n" "$phase" \
        "$(awk -v p="$phase" '$1 == p {print $2}' "$WORK/phases.txt" | median)" \
        "$(awk -v p="$phase" '$1 == p {print $3}' "$WORK/phases.txt" | median)"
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
echo "== 3. Long session, in process: 10000 tasks with new games and settings OKs mixed in"
run_inproc "$BUILD/bench/bench_munkamenet" 10000

echo
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
