#!/usr/bin/env bash
# Builds the web game (the web preset) on the debug build's generators and runs its tests: the
# engine's suite compiled to WebAssembly under node, the limiter, and the page played in headless
# Chromium against the desktop's engine.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset debug -j"$(nproc)" --target tumblor_art_files tumblor_gfx tumblor_sfx tumblor-replay
cmake --preset web -DTUMBLOR_HOST_BUILD="$PWD/build/debug" >/dev/null
cmake --build --preset web -j"$(nproc)"
ctest --preset web -j"$(nproc)" -L web
