#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short, bounded time (seconds from
# SILKLINE_FUZZ_SECONDS, default 20). Exits non-zero when the fuzzer finds a crash, a leak or a hang.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz --target scene_fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp tests/fuzz/corpus/* "$work"/
mkdir -p build/fuzz/artifacts
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/fuzz/tests/fuzz/scene_fuzz \
  -max_total_time="${SILKLINE_FUZZ_SECONDS:-20}" -timeout=10 -rss_limit_mb=2048 \
  -dict=tests/fuzz/scene.dict -artifact_prefix=build/fuzz/artifacts/ -print_final_stats=1 "$work"
