#!/usr/bin/env bash
# Runs a command on a private X server with its own session bus and
# accessibility bus, so end-to-end tests see the real program the way a
# screen reader does and never touch the user's display or settings.
#   xvfb_munkamenet.sh [--screen WxHxD] command args...
set -euo pipefail

screen=1024x768x24
if [ "${1:-}" = "--screen" ]; then
    screen=$2
    shift 2
fi

if [ -z "${ZIMZOM_XVFB_BELSO:-}" ]; then
    export ZIMZOM_XVFB_BELSO=1
    exec dbus-run-session -- "$0" --screen "$screen" "$@"
fi

work=$(mktemp -d)
cleanup() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -s "$work/xvfb.log" ]; then
        echo "X server ${DISPLAY:-} said:" >&2
        tail -n 20 "$work/xvfb.log" >&2
    fi
    [ -n "${atspi:-}" ] && kill "$atspi" 2>/dev/null || true
    # Wait for the server to go: the next test's server may take the same
    # display number, and a dying one removes its socket late.
    if [ -n "${xvfb:-}" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Each session takes a display number of its own at random rather than the
# lowest free one: a server that has just gone may still hold the lowest
# number's socket for a moment, and a program would reach the wrong server.
start_xvfb() {
    local n=$((100 + RANDOM % 800))
    [ -e "/tmp/.X$n-lock" ] && return 1
    # -noreset: the server would otherwise reset each time its last client
    # leaves (a readiness probe, say), refusing connections meanwhile.
    Xvfb ":$n" -screen 0 "$screen" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do
        kill -0 "$xvfb" 2>/dev/null || return 1
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    return 1
}
for attempt in $(seq 10); do
    start_xvfb && break
    [ "$attempt" -eq 10 ] && { echo "no X server would start: $(cat "$work/xvfb.log")" >&2; exit 1; }
done

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
atspi=$!
# A program started before the accessibility bus answers never joins it.
for _ in $(seq 200); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.05
done

export XDG_CONFIG_HOME="$work/config" HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME" "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
