#!/usr/bin/env bash
# Sets up, builds the release game incrementally and starts it: ./play.sh [ARGS]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bash tools/setup.sh play
cmake --preset release >/dev/null
cmake --build --preset release --target silkline
exec ./build/release/silkline "$@"
