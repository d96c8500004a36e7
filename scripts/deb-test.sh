#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end check of the .deb packages, as a user gets them: builds them with
# CPack (Release, in build-deb/) and runs lintian on them, installs them with
# apt-get, starts the installed trainer under a private X server, checks its
# window class against the installed desktop entry, clicks the maker line and
# waits for the installed page viewer to start. Removes the packages at the end.
#
# Changes the machine (installs and removes packages), so it needs root or
# sudo and is not part of the test suite. Exit status 0 means it all worked.
set -euo pipefail
cd "$(dirname "$0")/.."
forras=$(pwd)
build=$forras/build-deb

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
apt_get() {
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=300 "$@" </dev/null
}

scripts/setup.sh --test
for eszkoz in cpack dpkg-deb dpkg-shlibdeps lintian Xvfb xdpyinfo xdotool xprop pgrep; do
    command -v "$eszkoz" >/dev/null || { echo "deb-test: $eszkoz is missing"; exit 1; }
done

# --- Build the packages ---------------------------------------------------------
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIMZOM_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"
# Makes the packages in $build/deb and holds them to lintian.
tests/packaging/deb_csomagok_test.sh "$build" "$build/deb"
shopt -s nullglob
csomagok=("$build"/deb/szorzotabla_*.deb "$build"/deb/szorzotabla-lapnezo_*.deb)
shopt -u nullglob
[ ${#csomagok[@]} -eq 2 ] || { echo "deb-test: expected two packages, got: ${csomagok[*]:-none}"; exit 1; }
for deb in "${csomagok[@]}"; do
    echo "== $(basename "$deb")"
    dpkg-deb -f "$deb" Package Version Depends Recommends Enhances
    dpkg-deb -c "$deb" | awk '{print "   " $NF}' | grep -v '/$'
done

# --- Install, start, click ----------------------------------------------------
. tests/common/x_munkamenet.sh
trainer_pid=''
viewer_pids=()
munka=$(mktemp -d)
takarit() {
    # Only the processes this script started, by their ids.
    for pid in "${viewer_pids[@]}" $trainer_pid; do
        kill "$pid" 2>/dev/null || true
    done
    xszerver_leallit
    rm -rf "$munka"
    echo "== removing the packages"
    apt_get remove --purge -y -qq szorzotabla szorzotabla-lapnezo >/dev/null || true
}
trap takarit EXIT

xszerver_indit 1280x1024x24 "$munka" || { echo "deb-test: Xvfb did not start"; exit 1; }
# The web engine refuses its sandbox as root.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
# Its own home, so the runs leave the user's settings alone.
mkdir -p "$munka/home"

ablakok() { xdotool search --onlyvisible --name "Zimzom Szorzótábla" 2>/dev/null || true; }

bukas() {  # <message>
    command -v import >/dev/null && import -window root "$build/deb-test.png" 2>/dev/null &&
        echo "screenshot: $build/deb-test.png"
    cat "$munka/trainer.log"
    echo "deb-test: FAILED, $*"
    exit 1
}

# Starts the installed trainer and clicks its maker line.
trainert_indit_es_kattint() {
    echo "== starting $trainer on $DISPLAY"
    (cd "$munka" && exec env -u QT_QPA_PLATFORM HOME="$munka/home" XDG_CONFIG_HOME="$munka/home/.config" \
        "$trainer" >"$munka/trainer.log" 2>&1) &
    trainer_pid=$!
    local ablak=''
    for _ in $(seq 150); do
        ablak=$(ablakok | head -n 1)
        [ -n "$ablak" ] && break
        kill -0 "$trainer_pid" 2>/dev/null || break
        sleep 0.2
    done
    [ -n "$ablak" ] || bukas "the trainer's window did not appear"
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$ablak")"
    # The maker line is the window's bottom text line.
    local kattx=$((X + WIDTH / 2)) katty=$((Y + HEIGHT - 20))
    sleep 1  # let the first layout settle before clicking
    echo "== window $ablak at $X,$Y ${WIDTH}x$HEIGHT; clicking the maker line at $kattx,$katty"
    xdotool mousemove --sync "$kattx" "$katty" click 1
}

trainert_leallit() {
    kill "$trainer_pid" 2>/dev/null || true
    wait "$trainer_pid" 2>/dev/null || true
    trainer_pid=''
}

# Viewers started from the installed folder on this script's display.
viewer_sajat() {
    local pid
    for pid in $(pgrep -f "^$viewer_ut( |\$)" || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY" && echo "$pid"
    done
}

# --- 1. The trainer alone: installs, runs, and a click finds no viewer ---------
echo "== installing $(basename "${csomagok[0]}") alone"
apt_get install -y -qq "${csomagok[0]}"
trainer=$(dpkg -L szorzotabla | grep -E '^/usr/bin/[^/]+$' | head -n 1)
[ -n "$trainer" ] && [ -x "$trainer" ] || { echo "deb-test: the trainer package installs no program"; exit 1; }
viewer_ut=$(dirname "$trainer")/lapnezo
[ ! -e "$viewer_ut" ] || { echo "deb-test: $viewer_ut exists without its package"; exit 1; }

trainert_indit_es_kattint
# The trainer tells that the viewer is missing in a second window of its own.
for _ in $(seq 100); do
    [ "$(ablakok | wc -l)" -ge 2 ] && break
    kill -0 "$trainer_pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$trainer_pid" 2>/dev/null || bukas "the trainer ended after the click without the viewer"
[ "$(ablakok | wc -l)" -ge 2 ] || bukas "no message about the missing viewer"
echo "== without the viewer the trainer runs on and tells so"
trainert_leallit

# --- 2. With the viewer: the click starts the installed viewer ----------------
echo "== installing $(basename "${csomagok[1]}")"
apt_get install -y -qq "${csomagok[1]}"
[ "$(dpkg -L szorzotabla-lapnezo | grep -xF "$viewer_ut")" = "$viewer_ut" ] ||
    { echo "deb-test: szorzotabla-lapnezo does not install $viewer_ut next to the trainer"; exit 1; }

desktop=$(dpkg -L szorzotabla | grep -E '^/usr/share/applications/.*\.desktop$' | head -n 1)
echo "== the installed trainer's window against $desktop"
env -u QT_QPA_PLATFORM HOME="$munka/home" XDG_CONFIG_HOME="$munka/home/.config" tests/packaging/ablakosztaly_test.sh "$trainer" "$desktop" ||
    bukas "the installed trainer's window does not match its desktop entry"

trainert_indit_es_kattint
for _ in $(seq 150); do
    mapfile -t viewer_pids < <(viewer_sajat)
    [ ${#viewer_pids[@]} -gt 0 ] && break
    sleep 0.2
done
[ ${#viewer_pids[@]} -gt 0 ] || bukas "no $viewer_ut started after the click"
echo "== $viewer_ut started (pid ${viewer_pids[*]})"
command -v import >/dev/null && sleep 2 && import -window root "$build/deb-test.png" 2>/dev/null &&
    echo "screenshot: $build/deb-test.png"
echo "deb-test: PASSED"
