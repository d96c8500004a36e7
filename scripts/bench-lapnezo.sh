#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark of the page viewer: time from launch to the first page
# title and memory, lapnezo against a bare QWebEngineView program, both built
# here in Release and run in alternating pairs under a private Xvfb on the
# same local page. The memory is that of all the processes a program runs
# (the web engine starts several), as proportional set sizes summed half a
# second after the title, so shared pages count once; the peak resident set of
# the main process alone is shown beside it. Prints medians and the ratios
# lapnezo / bare view.
#
#   scripts/bench-lapnezo.sh [pairs]        (default 21)
#
# BENCH_BUILD_DIR overrides the build folder (default build-bench). The
# shipped viewer reads no environment: the page to open comes in through
# LAPNEZO_BENCH_URL, which only the benchmark build (lapnezo_bench, the same
# main() with the bench hooks compiled in) reads.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BENCH_BUILD_DIR:-$ROOT/build-bench}"
RUNS="${1:-21}"
TIME_GOAL=1.10
MEM_GOAL=1.05

for tool in Xvfb xdpyinfo /usr/bin/time cmake ninja; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZIMZOM_BUILD_BENCH=ON -DZIMZOM_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target lapnezo_bench lapnezo_minimal >/dev/null
VIEWER="$(find "$BUILD/lapnezo/bench" -maxdepth 1 -type f -name lapnezo_bench -perm -u+x)"
MINIMAL="$(find "$BUILD/lapnezo/bench" -maxdepth 1 -type f -name lapnezo_minimal -perm -u+x)"

WORK="$(mktemp -d /tmp/bench-lapnezo.XXXXXX)"
. "$ROOT/tests/common/x_munkamenet.sh"
cleanup() {
    xszerver_leallit
    rm -rf "$WORK"
}
trap cleanup EXIT

# The page both programs open: local, so the network plays no part.
cat >"$WORK/lap.html" <<'HTML'
<!doctype html>
<html><head><meta charset="utf-8"><title>Mérőlap</title></head>
<body><h1>Mérőlap</h1><p>Egy egyszerű oldal a megnyitás méréséhez.</p>
<p><a href="lap.html">Ugyanez még egyszer</a></p></body></html>
HTML
export LAPNEZO_BENCH_URL="file://$WORK/lap.html"

xszerver_indit 1024x768x24 "$WORK"
export QT_QPA_PLATFORM=xcb
# The web engine will not start as root with its sandbox on.
if [[ "$(id -u)" == 0 ]]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

# One run: prints "<ms to title> <max RSS in KiB> <CPU ms> <PSS of all
# processes in KiB> <processes>". Each run gets a fresh home. The CPU time
# (user + system) is less thrown by other load on the machine than the
# wall-clock time is.
run_once() {
    local prog="$1" home out start title rss cpu pss procs
    home="$(mktemp -d "$WORK/home.XXXXXX")"
    out="$WORK/out.txt"
    start="$(date +%s%3N)"
    HOME="$home" XDG_RUNTIME_DIR="$home" XDG_CONFIG_HOME="$home/.config" \
        timeout 60 /usr/bin/time -v -o "$WORK/time.txt" "$prog" >"$out" 2>"$WORK/err.txt" || true
    title="$(awk '/^title_ms /{print $2; exit}' "$out")"
    pss="$(awk '/^pss_kb /{print $2; exit}' "$out")"
    procs="$(awk '/^pss_kb /{print $4; exit}' "$out")"
    rss="$(awk -F': ' '/Maximum resident set size/{print $2}' "$WORK/time.txt")"
    cpu="$(awk -F': ' '/User time|System time/{s += $2} END {printf "%d", s * 1000}' "$WORK/time.txt")"
    rm -rf "$home"
    if [[ -z "$title" || -z "$rss" || -z "$pss" ]]; then
        echo "run of $prog failed:" >&2; cat "$WORK/err.txt" >&2; exit 1
    fi
    echo "$((title - start)) $rss $cpu $pss $procs"
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

# One unmeasured run of each warms the file cache.
run_once "$VIEWER" >/dev/null
run_once "$MINIMAL" >/dev/null

: >"$WORK/viewer.txt"; : >"$WORK/minimal.txt"
for i in $(seq "$RUNS"); do
    # Alternate which goes first so drift on the machine hits both alike.
    if (( i % 2 )); then
        run_once "$VIEWER" >>"$WORK/viewer.txt"; run_once "$MINIMAL" >>"$WORK/minimal.txt"
    else
        run_once "$MINIMAL" >>"$WORK/minimal.txt"; run_once "$VIEWER" >>"$WORK/viewer.txt"
    fi
done

v_ms="$(cut -d' ' -f1 "$WORK/viewer.txt" | median)"
v_kb="$(cut -d' ' -f2 "$WORK/viewer.txt" | median)"
m_ms="$(cut -d' ' -f1 "$WORK/minimal.txt" | median)"
m_kb="$(cut -d' ' -f2 "$WORK/minimal.txt" | median)"
v_cpu="$(cut -d' ' -f3 "$WORK/viewer.txt" | median)"
m_cpu="$(cut -d' ' -f3 "$WORK/minimal.txt" | median)"
v_pss="$(cut -d' ' -f4 "$WORK/viewer.txt" | median)"
m_pss="$(cut -d' ' -f4 "$WORK/minimal.txt" | median)"
v_procs="$(cut -d' ' -f5 "$WORK/viewer.txt" | median)"
m_procs="$(cut -d' ' -f5 "$WORK/minimal.txt" | median)"

echo "pairs: $RUNS, Xvfb 1024x768x24, page $LAPNEZO_BENCH_URL"
echo "lapnezo    times ms: $(cut -d' ' -f1 "$WORK/viewer.txt" | tr '\n' ' ')"
echo "bare view  times ms: $(cut -d' ' -f1 "$WORK/minimal.txt" | tr '\n' ' ')"
echo "lapnezo    max RSS KiB: $(cut -d' ' -f2 "$WORK/viewer.txt" | tr '\n' ' ')"
echo "bare view  max RSS KiB: $(cut -d' ' -f2 "$WORK/minimal.txt" | tr '\n' ' ')"
echo "lapnezo    PSS of all processes KiB: $(cut -d' ' -f4 "$WORK/viewer.txt" | tr '\n' ' ')"
echo "bare view  PSS of all processes KiB: $(cut -d' ' -f4 "$WORK/minimal.txt" | tr '\n' ' ')"
pair_ratios() { paste -d' ' <(cut -d' ' -f"$1" "$WORK/viewer.txt") <(cut -d' ' -f"$1" "$WORK/minimal.txt") | awk '{printf "%.3f\n", $1 / $2}'; }
echo "time ratio of each pair: $(pair_ratios 1 | tr '\n' ' ')"
echo "median of the pairs' ratios: time to title $(pair_ratios 1 | median), PSS of all processes $(pair_ratios 4 | median)"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
awk -v vm="$v_ms" -v mm="$m_ms" -v vk="$v_kb" -v mk="$m_kb" -v vc="$v_cpu" -v mc="$m_cpu" \
    -v vp="$v_pss" -v mp="$m_pss" -v vn="$v_procs" -v mn="$m_procs" \
    -v tg="$TIME_GOAL" -v mg="$MEM_GOAL" 'BEGIN {
    printf "%-34s %10s %10s %7s %6s\n", "median", "lapnezo", "bare view", "ratio", "goal"
    rt = vm / mm; rp = vp / mp
    printf "%-34s %10d %10d %7.3f %6.2f %s\n", "start-up to title (ms)", vm, mm, rt, tg, (rt <= tg ? "ok" : "ABOVE")
    printf "%-34s %10d %10d %7.3f %6.2f %s\n", "PSS of all processes (KiB)", vp, mp, rp, mg, (rp <= mg ? "ok" : "ABOVE")
    printf "%-34s %10d %10d\n", "processes", vn, mn
    printf "%-34s %10d %10d %7.3f\n", "peak RSS, main process (KiB)", vk, mk, vk / mk
    printf "%-34s %10d %10d %7.3f\n", "CPU user+system (ms)", vc, mc, vc / mc
}'
