#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the install step of scripts/run.sh and scripts/test.sh asks apt-get
# for. apt-get, sudo and dpkg-query are stand-ins on PATH, so nothing is
# installed and the answer is the same on every machine: the machine looks
# like a fresh one with only cmake on it.
#
#   telepito_lista_test.sh <source dir> <scratch dir>
set -uo pipefail

forras=$1
munka=$2
hibak=0
hiba() {
    echo "FAIL: $*"
    hibak=$((hibak + 1))
}

# The test toolchain: none of it is needed to build and play.
eszkozlanc=(clang libclang-rt-14-dev valgrind xvfb xdotool imagemagick x11-utils
    at-spi2-core python3-pyatspi orca appstream desktop-file-utils lintian)

rm -rf "$munka"
mkdir -p "$munka/bin"
cat >"$munka/bin/dpkg-query" <<'SH'
#!/bin/sh
# Only cmake is installed.
for a; do last=$a; done
[ "$last" = cmake ] && { printf 'install ok installed'; exit 0; }
echo "dpkg-query: no packages found matching $last" >&2
exit 1
SH
cat >"$munka/bin/apt-get" <<'SH'
#!/bin/sh
echo "$*" >>"$NAPLO"
SH
cat >"$munka/bin/sudo" <<'SH'
#!/bin/sh
exec "$@"
SH
chmod +x "$munka/bin/"*
export PATH="$munka/bin:$PATH"

# Runs the install step; the packages passed to `apt-get install` land in
# $munka/<name>.txt, sorted. (scripts/run.sh itself would go on to build and
# start the trainer; its --packages shows which set it installs.)
telepitene() {  # <name> <command...>
    local nev=$1
    shift
    export NAPLO="$munka/$nev.apt-get.log"
    : >"$NAPLO"
    "$@" >"$munka/$nev.log" 2>&1 || { cat "$munka/$nev.log"; hiba "$* failed"; }
    sed -n 's/^install .*--no-install-recommends //p' "$NAPLO" | tr ' ' '\n' | grep -v '^$' | sort >"$munka/$nev.txt"
}

telepitene futtatas bash "$forras/scripts/setup.sh" --run
telepitene teszt bash "$forras/scripts/setup.sh" --test
futtatas=$(cat "$munka/futtatas.txt")
teszt=$(cat "$munka/teszt.txt")
szaraz=$(bash "$forras/scripts/setup.sh" --run --dry-run | sort)
lista=$(bash "$forras/scripts/run.sh" --packages | sort)

[ -n "$futtatas" ] || hiba "the run set installed nothing on a fresh machine"
[ "$szaraz" = "$futtatas" ] || hiba "--dry-run lists other packages than it installs: $(echo $szaraz) / $(echo $futtatas)"
[ "$(grep -vxF cmake <<<"$lista")" = "$futtatas" ] ||
    hiba "scripts/run.sh --packages is not what its install step installs: $(echo $lista)"
! grep -qxF cmake <<<"$futtatas"$'\n'"$teszt" || hiba "an installed package was asked for again"

for p in "${eszkozlanc[@]}"; do
    ! grep -qxF "$p" <<<"$futtatas" || hiba "the run set installs $p, which only the tests need"
    grep -qxF "$p" <<<"$teszt" || hiba "the test set lacks $p"
done
for p in $futtatas; do
    grep -qxF "$p" <<<"$teszt" || hiba "the test set lacks $p, which the build needs"
done

bash "$forras/scripts/setup.sh" --bogus >/dev/null 2>&1
[ $? -eq 2 ] || hiba "an unknown option is not refused with status 2"

if [ "$hibak" -ne 0 ]; then
    echo "$hibak check(s) failed"
    exit 1
fi
echo "run set: $(echo $futtatas)"
echo "test set adds: $(comm -13 <(echo "$futtatas") <(echo "$teszt") | tr '\n' ' ')"
