#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the two .deb packages from this build with CPack and holds them to
# Debian's rules: lintian must report no error and no warning that is not
# overridden with a reason, and the changelog, the packages and the AppStream
# release must name the same version. Installing them is left to
# scripts/deb-test.sh, which needs root.
#
#   deb_csomagok_test.sh <build dir> <scratch dir>
set -uo pipefail

build=$1
munka=$2
hibak=0
hiba() {
    echo "FAIL: $*"
    hibak=$((hibak + 1))
}

for eszkoz in cpack lintian dpkg-deb; do
    command -v "$eszkoz" >/dev/null || { echo "FAIL: $eszkoz is missing (scripts/setup.sh installs it)"; exit 1; }
done

rm -rf "$munka"
mkdir -p "$munka"
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$munka" >"$munka/cpack.log" 2>&1; then
    cat "$munka/cpack.log"
    echo "FAIL: cpack failed"
    exit 1
fi
shopt -s nullglob
csomagok=("$munka"/szorzotabla_*.deb "$munka"/szorzotabla-lapnezo_*.deb)
shopt -u nullglob
[ ${#csomagok[@]} -eq 2 ] || { echo "FAIL: expected two packages, got: ${csomagok[*]:-none}"; exit 1; }

# --- lintian ------------------------------------------------------------------
# Errors and warnings that are not overridden fail; infos are advice.
lintian --pedantic --fail-on error,warning --tag-display-limit 0 "${csomagok[@]}" >"$munka/lintian.log" 2>&1 ||
    hiba "lintian reports errors or warnings, or did not run:"$'\n'"$(grep -vE '^[IPNO]: ' "$munka/lintian.log")"
cat "$munka/lintian.log"

# An override without a reason above it hides a problem nobody explained.
for deb in "${csomagok[@]}"; do
    nev=$(dpkg-deb -f "$deb" Package)
    dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/lintian/overrides/$nev" >"$munka/$nev.overrides" 2>/dev/null ||
        continue
    awk -v f="$nev" '
        /^#/ { ok = 1; next }
        /^[[:space:]]*$/ { ok = 0; next }
        { if (!ok) { print "FAIL: override without a reason in " f ": " $0; bad = 1 } }
        END { exit bad }' "$munka/$nev.overrides" || hibak=$((hibak + 1))
done

# --- One version everywhere ---------------------------------------------------
for deb in "${csomagok[@]}"; do
    nev=$(dpkg-deb -f "$deb" Package)
    verzio=$(dpkg-deb -f "$deb" Version)
    naplo=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/doc/$nev/changelog.Debian.gz" 2>/dev/null | zcat)
    fej=$(head -n 1 <<<"$naplo")
    [[ "$fej" == "$(dpkg-deb -f "$deb" Source) ($verzio) "* ]] ||
        hiba "$nev $verzio: its changelog begins with: $fej"
done
trainer_deb=${csomagok[0]}
metainfo=$(dpkg-deb --fsys-tarfile "$trainer_deb" | tar -xO --wildcards './usr/share/metainfo/*.metainfo.xml')
kiadas=$(grep -o '<release version="[^"]*" date="[^"]*"' <<<"$metainfo" | head -n 1)
verzio=$(dpkg-deb -f "$trainer_deb" Version)
[[ "$kiadas" == "<release version=\"${verzio%-*}\" date=\""* ]] ||
    hiba "the newest AppStream release ($kiadas) is not the package's version ${verzio%-*}"
naplo_datum=$(dpkg-deb --fsys-tarfile "$trainer_deb" |
    tar -xO ./usr/share/doc/szorzotabla/changelog.Debian.gz | zcat | sed -n 's/^ -- .*>  //p' | head -n 1)
[ "$(date -u -d "$naplo_datum" +%F 2>/dev/null)" = "$(sed 's/.*date="\([^"]*\)"/\1/' <<<"$kiadas")" ] ||
    hiba "the changelog's date ($naplo_datum) is not the AppStream release's ($kiadas)"
# The answer history's SQLite driver is a plugin: no library dependency finds it.
dpkg-deb -f "$trainer_deb" Depends | grep -qw 'libqt6sql6-sqlite' ||
    hiba "the trainer does not depend on Qt's SQLite driver (libqt6sql6-sqlite)"
grep -q '<project_license>GPL-3.0-or-later</project_license>' <<<"$metainfo" ||
    hiba "the metainfo does not name the project licence GPL-3.0-or-later"

for deb in "${csomagok[@]}"; do
    echo "== $(basename "$deb")"
    dpkg-deb -f "$deb" Package Version Source Depends Recommends Enhances
done

if [ "$hibak" -ne 0 ]; then
    echo "$hibak check(s) failed"
    exit 1
fi
echo "both packages are lintian-clean and name one version"
