#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, and only those, so a prepared
# machine starts at once. Installing needs root or sudo (apt-get).
#
#   scripts/setup.sh [--run | --test] [--list | --dry-run]
#
#   --run      what building and running the two programs need (scripts/run.sh)
#   --test     that and the test toolchain: the default (scripts/test.sh, the
#              benchmarks, screenshots, fuzzing, valgrind, the package test)
#   --list     prints the packages of the set, one a line; installs nothing
#   --dry-run  prints the missing ones; installs nothing
set -euo pipefail

# Building and running.
run_packages=(
    cmake ninja-build g++
    qt6-base-dev qt6-svg-dev qt6-webengine-dev libgl-dev pkg-config libxcb1-dev
    qt6-qpa-plugins qt6-translations-l10n libqt6sql6-sqlite
    fonts-liberation
)
# The test toolchain.
test_packages=(
    xvfb xdotool x11-utils imagemagick openbox
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    orca locales
    desktop-file-utils appstream lintian dpkg-dev file procps time util-linux
    clang libclang-rt-14-dev valgrind
)

mode=test
action=install
for arg in "$@"; do
    case $arg in
        --run) mode=run ;;
        --test) mode=test ;;
        --list) action=list ;;
        --dry-run) action=dry-run ;;
        *) echo "usage: $0 [--run | --test] [--list | --dry-run]" >&2; exit 2 ;;
    esac
done

packages=("${run_packages[@]}")
[ "$mode" = test ] && packages+=("${test_packages[@]}")

if [ "$action" = list ]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$action" = dry-run ]; then
    printf '%s\n' "${missing[@]}"
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
