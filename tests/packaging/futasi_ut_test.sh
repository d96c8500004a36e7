#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs' run paths. An empty entry in RPATH or RUNPATH makes the loader
# look for every library in whatever folder the program was started from; a
# relative entry does the same for that folder. The programs link only the
# system's shared libraries, so the installed ones carry no run path at all,
# and the build tree's ones none with an empty or relative entry. Every
# library they need must still be found.
#
#   futasi_ut_test.sh <build dir> <scratch dir> <trainer file name> <viewer built: ON/OFF>
set -uo pipefail

build=$1
munka=$2
trainer=$3
viewer=$4
hibak=0

hiba() {
    echo "FAIL: $*"
    hibak=$((hibak + 1))
}

command -v readelf >/dev/null || { echo "FAIL: readelf is missing (Debian package binutils)"; exit 1; }

# Prints the program's RPATH and RUNPATH values, one a line.
futasi_utak() {
    readelf -d "$1" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p'
}

hianyzo_konyvtarak() {
    ldd "$1" 2>&1 | grep 'not found'
}

programok=("$trainer")
[ "$viewer" = ON ] && programok+=(lapnezo)

for p in "${programok[@]}"; do
    f=$build/bin/$p
    [ -x "$f" ] || { hiba "build tree: $f missing"; continue; }
    while IFS= read -r ut; do
        [ -z "$ut" ] && continue
        IFS=: read -r -a elemek <<<"$ut:"
        for e in "${elemek[@]}"; do
            if [ -z "$e" ]; then
                hiba "build tree: $p has an empty run-path entry: [$ut]"
                break
            elif [[ "$e" != /* && "$e" != '$ORIGIN'* ]]; then
                hiba "build tree: $p has a relative run-path entry '$e'"
            fi
        done
    done < <(futasi_utak "$f")
    [ -z "$(hianyzo_konyvtarak "$f")" ] || hiba "build tree: $p misses libraries: $(hianyzo_konyvtarak "$f")"
done

rm -rf "$munka"
mkdir -p "$munka"
if ! cmake --install "$build" --prefix "$munka/usr" >"$munka/install.log" 2>&1; then
    cat "$munka/install.log"
    echo "FAIL: cmake --install failed"
    exit 1
fi
for p in "${programok[@]}"; do
    f=$munka/usr/bin/$p
    [ -x "$f" ] || { hiba "installed: usr/bin/$p missing"; continue; }
    utak=$(futasi_utak "$f")
    [ -z "$utak" ] || hiba "installed: $p carries a run path it does not need: [$utak]"
    [ -z "$(hianyzo_konyvtarak "$f")" ] || hiba "installed: $p misses libraries: $(hianyzo_konyvtarak "$f")"
done

if [ "$hibak" -ne 0 ]; then
    echo "$hibak check(s) failed"
    exit 1
fi
echo "no run path installed, none with an empty or relative entry in the build tree, every library found"
