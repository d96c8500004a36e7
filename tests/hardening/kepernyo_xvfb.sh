#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real trainer on an X server of a given size: its window, the settings
# dialog (F3) and the help window (F1) must lie on the screen with a real
# size. Run inside xvfb_munkamenet.sh --screen WxHxD; QT_SCALE_FACTOR passes
# through.
#   kepernyo_xvfb.sh PROGRAM [SCREENSHOT.png]
set -euo pipefail
program=$1
kep=${2:-}

read -r kep_sz kep_m < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
echo "screen ${kep_sz}x${kep_m}, QT_SCALE_FACTOR=${QT_SCALE_FACTOR:-1}"

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# Waits until exactly one visible window has `cim` as its caption; prints it.
ablak() {
    local cim=$1 w
    for _ in $(seq 200); do
        kill -0 $pid 2>/dev/null || { echo "the trainer ended"; exit 1; }
        w=$(xdotool search --onlyvisible --name "^$cim\$" 2>/dev/null | head -n 1 || true)
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.1
    done
    echo "no window named '$cim'" >&2
    exit 1
}

# Checks that window `w` lies on the screen with a real size.
a_kepernyon() {
    local nev=$1 w=$2 x y sz m
    eval "$(xwininfo -id "$w" | awk -F: '
        /Absolute upper-left X/ {print "x=" $2} /Absolute upper-left Y/ {print "y=" $2}
        /Width/ {print "sz=" $2} /Height/ {print "m=" $2}' | tr -d ' ')"
    echo "$nev: ${sz}x${m} at $x,$y"
    if [ "$sz" -le 1 ] || [ "$m" -le 1 ] || [ "$x" -lt 0 ] || [ "$y" -lt 0 ] ||
       [ $((x + sz)) -gt "$kep_sz" ] || [ $((y + m)) -gt "$kep_m" ]; then
        echo "FAIL: $nev is not wholly on the ${kep_sz}x${kep_m} screen"
        exit 1
    fi
}

fo=$(ablak "Zimzom Szorzótábla")
a_kepernyon "main window" "$fo"
# It takes 90 % of the screen's width (a pixel of rounding either way).
read -r sz < <(xwininfo -id "$fo" | awk -F: '/Width/ {print $2+0}')
cel=$((kep_sz * 9 / 10))
if [ $((sz - cel)) -gt 2 ] || [ $((cel - sz)) -gt 2 ]; then
    echo "FAIL: the main window is $sz wide, not 90 % of $kep_sz"
    exit 1
fi

sleep 0.5  # the first paint, for the screenshot
[ -n "$kep" ] && import -window root "$kep" && echo "screenshot: $kep"

xdotool windowfocus --sync "$fo" key F3
a_kepernyon "settings dialog" "$(ablak "Zimzom Szorzótábla - Dialog Caption")"
xdotool key Escape
xdotool windowfocus --sync "$fo" key F1
a_kepernyon "help window" "$(ablak "Zimzom Szorzótábla - Súgó")"
xdotool key Return
kill -0 $pid
echo "kepernyo: 1 passed, 0 failed"
