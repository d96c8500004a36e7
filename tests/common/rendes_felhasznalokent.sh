#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as an ordinary user, for whom folder permissions bind as
# they bind the people who use the trainer. Under root (as CI runs) it drops
# to nobody with setpriv, from a copy of the program in a folder of its own,
# since the build tree may be out of nobody's reach; that folder is the
# user's, as a build tree is (a test may put a stand-in program beside it).
# The working folder is /, where an ordinary user can write nothing.
set -euo pipefail
program=$1
shift
cd /
if [ "$(id -u)" -ne 0 ]; then
    exec "$program" "$@"
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
chmod 755 "$folder"
mkdir -p "$folder/bin" "$folder/home/config" "$folder/tmp"
cp "$program" "$folder/bin/"
chown -R 65534:65534 "$folder/bin" "$folder/home" "$folder/tmp"
# A sanitizer's suppression file in the build tree may be out of reach too.
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    value=${!name:-}
    if [[ $value =~ suppressions=([^:]+) ]]; then
        copy="$folder/$name.supp"
        cp "${BASH_REMATCH[1]}" "$copy"
        chmod 644 "$copy"
        export "$name=${value/suppressions=${BASH_REMATCH[1]}/suppressions=$copy}"
    fi
done
status=0
HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/config" TMPDIR="$folder/tmp" \
    setpriv --reuid=65534 --regid=65534 --clear-groups -- "$folder/bin/$(basename "$program")" "$@" || status=$?
exit "$status"
