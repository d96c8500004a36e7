#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration of a running trainer, on the X server of the session
# this runs in: the window's class (WM_CLASS) is the desktop entry's ASCII
# StartupWMClass, so a task bar puts the window under its menu entry; the
# window carries its icon; and the settings still land in a file named after
# the program's file, whatever the window class.
#
#   ablakosztaly_test.sh <trainer> <desktop entry>
# Used by scripts/deb-test.sh on the installed packages as well.
set -uo pipefail

trainer=$1
desktop=$2
hibak=0
hiba() {
    echo "FAIL: $*"
    hibak=$((hibak + 1))
}

osztaly=$(sed -n 's/^StartupWMClass=//p' "$desktop" | head -n 1)
[ -n "$osztaly" ] || hiba "$desktop has no StartupWMClass"
LC_ALL=C grep -qx '[A-Za-z0-9._-]*' <<<"$osztaly" || hiba "StartupWMClass=$osztaly is not plain ASCII"

konfig=${XDG_CONFIG_HOME:-$HOME/.config}
fajlnev=$(basename -- "$trainer")
rm -f "$konfig/Zimzom/$fajlnev.ini"

"$trainer" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT

ablak=''
for _ in $(seq 150); do
    ablak=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$ablak" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$ablak" ] || { echo "FAIL: the trainer's window did not appear"; exit 1; }

# WM_CLASS(STRING) = "<instance>", "<class>"
wm_class=$(xprop -id "$ablak" WM_CLASS)
echo "$wm_class; StartupWMClass=$osztaly"
[ "$(sed -n 's/.*", "\(.*\)"$/\1/p' <<<"$wm_class")" = "$osztaly" ] ||
    hiba "the window's class is not StartupWMClass=$osztaly: $wm_class"
# Qt may set the icon just after the window is mapped.
ikon=''
for _ in $(seq 50); do
    xprop -id "$ablak" _NET_WM_ICON | grep -q 'Icon (' && { ikon=van; break; }
    sleep 0.1
done
[ -n "$ikon" ] || hiba "the window carries no icon for the task bar"

# F3 opens the settings, Enter presses OK, which saves them. Without a window
# manager the focus is given by hand.
xdotool windowfocus --sync "$ablak" key F3
for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.1
done
beall=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$ablak" | head -n 1)
if [ -z "$beall" ]; then
    hiba "F3 opened no settings window"
else
    xdotool windowfocus --sync "$beall" key Return
    for _ in $(seq 100); do
        [ -s "$konfig/Zimzom/$fajlnev.ini" ] && break
        sleep 0.1
    done
    [ -s "$konfig/Zimzom/$fajlnev.ini" ] ||
        hiba "OK wrote no $konfig/Zimzom/$fajlnev.ini: $(ls "$konfig/Zimzom" 2>&1 | tr '\n' ' ')"
    [ ! -e "$konfig/Zimzom/$osztaly.ini" ] || [ "$osztaly" = "$fajlnev" ] ||
        hiba "the settings went to a file named after the window class"
fi

if [ "$hibak" -ne 0 ]; then
    echo "$hibak check(s) failed"
    exit 1
fi
echo "window class, icon and settings file are right"
