#!/usr/bin/env bash
# Sets up, builds the sanitizer test preset and runs every test; non-zero on any failure.
# Then reports the headless speed of the shipped levels with the test build (it never fails).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bash tools/setup.sh
cmake --preset test
cmake --build --preset test
ctest --preset test
# How fast the shipped levels play headless (reports only; never fails the run).
bash tools/speed-check.sh build/test/silkline
# A short soak of every shipped level; SILKLINE_SOAK_SECONDS=3600 for a long one.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/test/silkline_soak --seconds "${SILKLINE_SOAK_SECONDS:-10}"
if [ "${SILKLINE_SKIP_FUZZ:-0}" != 1 ] && [ -f tests/fuzz/run.sh ]; then
  bash tests/fuzz/run.sh
fi
