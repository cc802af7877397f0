#!/usr/bin/env bash
# Sets up, builds the sanitizer test preset and runs every test; non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bash tools/setup.sh
cmake --preset test
cmake --build --preset test
ctest --preset test
if [ "${SILKLINE_SKIP_FUZZ:-0}" != 1 ] && [ -f tests/fuzz/run.sh ]; then
  bash tests/fuzz/run.sh
fi
