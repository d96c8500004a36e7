#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root and checks what a desktop gets from
# it: both programs side by side, the desktop entry, the icon in the theme's
# sizes and the AppStream metainfo, each passed through its validator. Then
# installs each package component alone, since the .deb packages are cut along
# those lines.
#
#   telepites_test.sh <build dir> <scratch dir> <trainer file name> <viewer built: ON/OFF>
set -uo pipefail

build=$1
munka=$2
trainer=$3
viewer=$4

app_id=hu.zimzom.szorzotabla
viewer_file=lapnezo  # the name the trainer looks for next to itself
hibak=0

hiba() {
    echo "FAIL: $*"
    hibak=$((hibak + 1))
}

telepit() {  # <root> [cmake --install options...]
    local root=$1
    shift
    if ! cmake --install "$build" --prefix "$root/usr" "$@" >"$root.log" 2>&1; then
        cat "$root.log"
        echo "FAIL: cmake --install $* failed"
        exit 1
    fi
}

# Prints "<width> <height>" from a PNG's header; nothing if it is no PNG.
png_meret() {
    local b
    read -r -a b <<<"$(od -An -tu1 -N24 "$1" | tr '\n' ' ')"
    [ "${#b[@]}" -eq 24 ] || return
    [ "${b[0]} ${b[1]} ${b[2]} ${b[3]}" = "137 80 78 71" ] || return
    echo "$(((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19])) $(((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23]))"
}

# The validators are part of the test: without them it cannot pass.
for eszkoz in desktop-file-validate:desktop-file-utils appstreamcli:appstream; do
    if ! command -v "${eszkoz%%:*}" >/dev/null; then
        hiba "${eszkoz%%:*} is missing: install the Debian package ${eszkoz#*:} (scripts/setup.sh does)"
    fi
done

rm -rf "$munka"
mkdir -p "$munka"

# --- Everything together ----------------------------------------------------
teljes=$munka/teljes
telepit "$teljes"
bin=$teljes/usr/bin
share=$teljes/usr/share

[ -f "$bin/$trainer" ] && [ -x "$bin/$trainer" ] || hiba "trainer not installed as executable usr/bin/$trainer"
if [ "$viewer" = ON ]; then
    [ -f "$bin/$viewer_file" ] && [ -x "$bin/$viewer_file" ] ||
        hiba "viewer not installed as executable usr/bin/$viewer_file next to the trainer"
fi

desktop=$share/applications/$app_id.desktop
if [ ! -f "$desktop" ]; then
    hiba "no desktop entry usr/share/applications/$app_id.desktop"
else
    if command -v desktop-file-validate >/dev/null; then
        kimenet=$(desktop-file-validate "$desktop" 2>&1) || hiba "desktop-file-validate rejects the desktop entry"
        [ -z "$kimenet" ] || echo "$kimenet"
        ! grep -q 'warning:' <<<"$kimenet" || hiba "desktop-file-validate warns about the desktop entry"
    fi
    ertek() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
    exec_sor=$(ertek Exec)
    program=${exec_sor%% *}
    [ -n "$program" ] && [ -x "$bin/$(basename -- "$program")" ] ||
        hiba "Exec=$exec_sor does not name an installed program in usr/bin"
    for kulcs in Name 'Name\[hu\]' Comment 'Comment\[hu\]'; do
        [ -n "$(ertek "$kulcs")" ] || hiba "desktop entry has no ${kulcs//\\/}"
    done
    for kategoria in Education Math; do
        [[ ";$(ertek Categories)" == *";$kategoria;"* ]] || hiba "Categories=$(ertek Categories) lacks $kategoria"
    done
    ikon=$(ertek Icon)
    [ "$ikon" = "$app_id" ] || hiba "Icon=$ikon, expected $app_id"

    for meret in 16 24 32 48 64 128 256; do
        png=$share/icons/hicolor/${meret}x$meret/apps/$ikon.png
        if [ ! -f "$png" ]; then
            hiba "no ${meret}x$meret icon"
        elif [ "$(png_meret "$png")" != "$meret $meret" ]; then
            hiba "${meret}x$meret icon is not a $meret×$meret PNG (got: $(png_meret "$png"))"
        fi
    done
    [ -s "$share/icons/hicolor/scalable/apps/$ikon.svg" ] || hiba "no scalable icon"
fi

metainfo=$share/metainfo/$app_id.metainfo.xml
if [ ! -f "$metainfo" ]; then
    hiba "no AppStream metainfo usr/share/metainfo/$app_id.metainfo.xml"
elif command -v appstreamcli >/dev/null; then
    appstreamcli validate --pedantic --no-net --no-color "$metainfo" >"$munka/appstream.log" 2>&1 ||
        hiba "appstreamcli validate --pedantic rejects the metainfo"
    cat "$munka/appstream.log"
    # Infos are advice (the maker's homepage is plain http); pedantic notes
    # and warnings are not.
    ! grep -qE '^ *[EWP]: ' "$munka/appstream.log" || hiba "appstreamcli validate --pedantic has remarks"
    # The tree check also ties the metainfo to the installed desktop entry.
    appstreamcli validate-tree --pedantic --no-net --no-color "$teljes" || hiba "appstreamcli validate-tree rejects the installed tree"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        hiba "metainfo does not launch $app_id.desktop"
fi

# --- One component at a time, as the packages get them ----------------------
fajlok() { (cd "$1" 2>/dev/null && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort); }

telepit "$munka/trainer" --component trainer
trainer_fajlok=$(fajlok "$munka/trainer")
for f in "usr/bin/$trainer" "usr/share/applications/$app_id.desktop" \
    "usr/share/metainfo/$app_id.metainfo.xml" "usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg" usr/share/doc/szorzotabla/copyright \
    usr/share/doc/szorzotabla/changelog.Debian.gz "usr/share/man/man1/$trainer.1.gz"; do
    grep -qxF "$f" <<<"$trainer_fajlok" || hiba "package component 'trainer' lacks $f"
done
! grep -qxF "usr/bin/$viewer_file" <<<"$trainer_fajlok" || hiba "package component 'trainer' carries the viewer"

if [ "$viewer" = ON ]; then
    telepit "$munka/viewer" --component viewer
    viewer_fajlok=$(fajlok "$munka/viewer")
    # The program and what Debian wants beside it, nothing of the trainer's.
    elvart="usr/bin/$viewer_file
usr/share/doc/szorzotabla-lapnezo/changelog.Debian.gz
usr/share/doc/szorzotabla-lapnezo/copyright
usr/share/lintian/overrides/szorzotabla-lapnezo
usr/share/man/man1/$viewer_file.1.gz"
    [ "$viewer_fajlok" = "$elvart" ] ||
        hiba "package component 'viewer' should hold $(echo $elvart), holds: $(echo $viewer_fajlok)"
fi

# A file outside every component would be in no package at all.
telepit "$munka/nevtelen" --component Unspecified
maradek=$(fajlok "$munka/nevtelen")
[ -z "$maradek" ] || hiba "installed by no package component: $(echo $maradek)"

if [ "$hibak" -ne 0 ]; then
    echo "$hibak check(s) failed"
    exit 1
fi
echo "installed layout, desktop entry, icons and metainfo are fine"
