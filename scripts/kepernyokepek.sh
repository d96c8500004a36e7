#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the real program on a private 1024×768
# X server with a small window manager, so the windows wear their frames.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dpkg-query -W -f='${Status}' openbox 2>/dev/null | grep -q "install ok installed" || {
    sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq openbox </dev/null
}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target szorzotabla lapnezo
mkdir -p docs
PYTHONPATH="$PWD/tests/common${PYTHONPATH:+:$PYTHONPATH}" \
    tests/e2e/xvfb_munkamenet.sh /usr/bin/python3 scripts/kepernyokepek.py build/bin/szorzótábla docs
