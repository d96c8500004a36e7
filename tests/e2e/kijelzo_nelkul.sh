#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A program started without a display, and with DISPLAY naming a server that
# is not there (a stale DISPLAY, a server that went away), must say so in the
# same one sentence and exit with status 2: no toolkit message, no core dump.
#   kijelzo_nelkul.sh program "start of the sentence"
set -uo pipefail
program=$(realpath "$1")
kezdet=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # where the system writes core files beside the program, one would land here
ulimit -c unlimited 2>/dev/null || true

# A display number nobody serves: no lock file and nothing answers there.
for _ in $(seq 50); do
    n=$((100 + RANDOM % 800))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    xdpyinfo -display ":$n" >/dev/null 2>&1 && continue
    break
done

# Each case: what it is, then the environment the program gets.
esetek=(
    "nincs DISPLAY|-u DISPLAY"
    "DISPLAY egy szerver nélküli kijelzőre|DISPLAY=:$n"
    "ugyanez, az X kézzel kérve|DISPLAY=:$n.0 QT_QPA_PLATFORM=xcb"
)
hiba=0
elso=
for sor in "${esetek[@]}"; do
    eset=${sor%%|*}
    read -ra valtozok <<<"${sor#*|}"
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${valtozok[@]}" "$program" \
        >"$work/ki" 2>"$work/hiba" </dev/null
    kod=$?
    szoveg=$(cat "$work/hiba")
    sorok=$(wc -l <"$work/hiba")
    if [ "$kod" -ne 2 ] || [ "$sorok" -ne 1 ] || [ "${szoveg#"$kezdet"}" = "$szoveg" ] || [ -s "$work/ki" ]; then
        echo "$eset: exit $kod, $sorok lines on stderr:" >&2
        cat "$work/hiba" "$work/ki" >&2
        hiba=1
    fi
    [ -z "$elso" ] && elso=$szoveg
    if [ "$szoveg" != "$elso" ]; then
        echo "$eset: not the sentence said without DISPLAY: $szoveg" >&2
        hiba=1
    fi
done
if compgen -G "$work/core*" >/dev/null; then
    echo "a core file was left: $(ls "$work")" >&2
    hiba=1
fi
[ "$hiba" -eq 0 ] && echo "ok: $elso"
exit "$hiba"
