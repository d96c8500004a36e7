#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshots need,
# but only those that are missing, so a prepared machine starts at once.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev qt6-webengine-dev qt6-translations-l10n
    libgl-dev
    fonts-liberation
    xvfb xdotool x11-utils imagemagick
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    desktop-file-utils appstream dpkg-dev file procps time
    clang libclang-rt-14-dev valgrind
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
