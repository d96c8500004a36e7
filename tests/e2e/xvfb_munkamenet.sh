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
    [ -n "${atspi:-}" ] && kill "$atspi" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")"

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
