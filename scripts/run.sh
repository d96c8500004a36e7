#!/usr/bin/env bash
# Installs what is missing, builds the trainer and the viewer, and starts the
# trainer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target szorzotabla lapnezo
exec build/bin/szorzótábla
