#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: engine, assets, GUI (offscreen) and end to end (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$(nproc)"
ctest --preset debug -j"$(nproc)"
# The engine, simulator, settings store, soak and window tests once more under the address and
# undefined-behaviour sanitizers, leak checks on.
scripts/test-asan.sh
