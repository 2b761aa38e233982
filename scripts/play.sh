#!/usr/bin/env bash
# Sets up a fresh machine, builds the default build and runs the headless
# player with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target zarbo-play
exec ./build/default/tools/zarbo-play/zarbo-play "$@"
