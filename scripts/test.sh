#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: engine, assets, GUI (offscreen), end to end
# (Xvfb) and the web game (node and headless Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$(nproc)"
ctest --preset debug -j"$(nproc)"
# The web game: the engine's suite under node, the page in headless Chromium.
scripts/test-web.sh
# The engine, simulator, settings store, soak and window tests once more under the address and
# undefined-behaviour sanitizers, leak checks on.
scripts/test-asan.sh
