#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need and is missing (apt-get: root or
# sudo), builds the trainer and the viewer, and starts the trainer. The test
# toolchain is left to scripts/test.sh.
#
#   scripts/run.sh              install, build, start
#   scripts/run.sh --packages   print the Debian packages it installs when missing
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --packages ]; then
    exec scripts/setup.sh --run --list
fi
scripts/setup.sh --run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target szorzotabla lapnezo
exec build/bin/szorzótábla
