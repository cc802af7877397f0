#!/usr/bin/env bash
# Sets up, checks the formatting, builds the sanitizer test preset and runs every test; then builds
# the release preset with the benchmarks, warnings as errors, and reports the headless speed of the
# shipped levels with it (that report never fails); then a short soak and a short fuzz run.
# Non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bash tools/setup.sh play test
bash tools/check-format.sh
cmake --preset test
cmake --build --preset test
ctest --preset test
cmake --preset release-strict
cmake --build --preset release-strict
# How fast the shipped levels play headless (reports only; never fails the run).
bash tools/speed-check.sh build/release-strict/silkline
# A short soak of every shipped level; SILKLINE_SOAK_SECONDS=3600 for a long one.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/test/silkline_soak --seconds "${SILKLINE_SOAK_SECONDS:-10}"
if [ "${SILKLINE_SKIP_FUZZ:-0}" != 1 ] && [ -f tests/fuzz/run.sh ]; then
  bash tests/fuzz/run.sh
fi
