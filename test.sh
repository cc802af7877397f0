#!/usr/bin/env bash
# Sets up, checks the formatting, builds the sanitizer test preset and runs every test; then builds
# the release preset with the benchmarks, warnings as errors, and reports the headless speed of the
# shipped levels with it (that report never fails); then a short soak, a short fuzz run and the
# browser test of the web build (tools/web/test.sh; SILKLINE_SKIP_WEB=1 skips it).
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
# The browser build played in headless Chromium as a phone, its scripted Level 1 compared with the
# desktop's; SILKLINE_SKIP_WEB=1 skips it on machines without the emscripten and chromium packages.
bash tools/web/test.sh
