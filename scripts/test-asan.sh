#!/usr/bin/env bash
# Builds the game with the address and undefined-behaviour sanitizers (the asan preset) and runs
# the engine, simulator, settings store, soak and window tests under them, leak checks on. Leaks that belong to the
# system's own libraries (Qt's platform plugins, fontconfig, SDL's drivers) are listed, each with
# its reason, in tests/lsan.supp; every other leak fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

# The asset generators are built and run during the build with the sanitizers too; some of them
# leak inside system libraries, which is no fault of the pictures they make.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake --preset asan >/dev/null

# The test programs of the engine, the simulator and the settings store, the soak, whichever
# window tests exist, the sound tools that the recorded play runs, and the program itself, whose
# message boxes a window test shows on a display of its own.
targets=(test_engine test_sim test_store)
available=$(cmake --build --preset asan --target help | sed -n 's/^\.\.\. //p')
for t in $available; do
  case "$t" in
    test_gui*|test_qt*|test_soak*|test_sdl_sound|record-play|sound-meter|tumblor) targets+=("$t") ;;
  esac
done
cmake --build --preset asan -j"$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
ctest --preset asan -j"$(nproc)" -L '^(engine|gui|store|soak|sdl)$'
