# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server for tests, benchmarks and screenshots; sourced, not run.
#
#   xszerver_indit WxHxD WORKDIR   starts Xvfb on a display number the server
#                                  picks itself, exports DISPLAY, returns once
#                                  the server answers
#   xszerver_leallit               stops it and waits until it has gone
#   akadalymentes_busz_indit       the accessibility bus of the session bus in
#                                  force, waited for
#   akadalymentes_busz_leallit
#
# The server writes its number to a file only once it accepts connections
# (-displayfd), so there is no number to guess and no race for one. -noreset:
# the server would otherwise reset each time its last client leaves (a
# readiness probe, say), refusing connections meanwhile.

xszerver_pid=''
xszerver_naplo=''
akadalymentes_pid=''

xszerver_indit() {
    local kepernyo=$1 munka=$2
    xszerver_naplo="$munka/xvfb.log"
    : >"$munka/display"
    Xvfb -displayfd 3 -screen 0 "$kepernyo" -nolisten tcp -noreset \
        3>"$munka/display" >"$xszerver_naplo" 2>&1 &
    xszerver_pid=$!
    local _
    for _ in $(seq 200); do
        [ -s "$munka/display" ] && break
        kill -0 "$xszerver_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$munka/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$xszerver_naplo" >&2
        xszerver_leallit
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$munka/display")"
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "Xvfb on $DISPLAY does not answer" >&2
    xszerver_leallit
    return 1
}

# Waits for the server to go, so nothing of it outlives the caller.
xszerver_leallit() {
    if [ -n "$xszerver_pid" ]; then
        kill "$xszerver_pid" 2>/dev/null || true
        wait "$xszerver_pid" 2>/dev/null || true
        xszerver_pid=''
    fi
}

# A program started before the accessibility bus answers never joins it.
akadalymentes_busz_indit() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    akadalymentes_pid=$!
    local _
    for _ in $(seq 200); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "the accessibility bus does not answer" >&2
    return 1
}

akadalymentes_busz_leallit() {
    if [ -n "$akadalymentes_pid" ]; then
        kill "$akadalymentes_pid" 2>/dev/null || true
        wait "$akadalymentes_pid" 2>/dev/null || true
        akadalymentes_pid=''
    fi
}
