#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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

. "$(dirname "$0")/../common/x_munkamenet.sh"

work=$(mktemp -d)
cleanup() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -s "$work/xvfb.log" ]; then
        echo "X server ${DISPLAY:-} said:" >&2
        tail -n 20 "$work/xvfb.log" >&2
    fi
    akadalymentes_busz_leallit
    xszerver_leallit
    rm -rf "$work"
}
trap cleanup EXIT

# Private folders first: the accessibility bus puts its socket in the
# runtime folder, which would otherwise be the user's, shared with every
# other session that runs at the same time.
export XDG_CONFIG_HOME="$work/config" HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME" "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

xszerver_indit "$screen" "$work"
akadalymentes_busz_indit
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
