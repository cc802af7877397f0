#!/usr/bin/env bash
# Headless speed check: plays ten minutes of game time of every shipped level with
# `silkline --headless --script` (the hero held running right after the intro, start-up included)
# and prints how many times faster than real time each one ran.
#
# It reports and never fails the build: a shared CI machine is too noisy for a threshold. The goals
# are judged by the benchmarks in bench/ (see docs/performance.md).
#
# Usage: tools/speed-check.sh [SILKLINE_BINARY]
# Without an argument it takes the release build when there is one (build/release/silkline), else
# the sanitizer test build (build/test/silkline), whose figures are several times lower.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=600
binary="${1:-}"
if [ -z "$binary" ]; then
  for candidate in build/release/silkline build/test/silkline; do
    if [ -x "$candidate" ]; then
      binary="$candidate"
      break
    fi
  done
fi
if [ -z "$binary" ] || [ ! -x "$binary" ]; then
  echo "speed check: no silkline program built; skipped"
  exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The shipped levels: the project's scenes whose file holds a level controller.
levels=()
while IFS= read -r line; do
  name="$(sed -n 's/.*"name": *"\([^"]*\)".*/\1/p' <<<"$line")"
  file="$(sed -n 's/.*"file": *"\([^"]*\)".*/\1/p' <<<"$line")"
  [ -n "$name" ] && [ -n "$file" ] && grep -q '"GameLevelManager"' "assets/$file" 2>/dev/null && levels+=("$name")
done < <(grep '"file"' assets/project.json)

echo "speed check: $seconds s of game time per level with $binary"
for level in "${levels[@]}"; do
  script="$work/run.json"
  # The level's name goes into the file as a JSON string: quotes and backslashes escaped.
  escaped="$(sed 's/[\\"]/\\&/g' <<<"$level")"
  cat >"$script" <<JSON
{ "format": "silkline-script/1", "scene": "$escaped", "seed": 1, "duration": $seconds,
  "events": [
    {"t": 2.1, "type": "down", "pointer": 1, "x": 300, "y": 300},
    {"t": 2.12, "type": "move", "pointer": 1, "x": 900, "y": 300}]}
JSON
  TIMEFORMAT='%R %U %S'
  if { time "$binary" --headless --script "$script" --report "$work/report.json" --data-dir "$work/data" \
      >"$work/out.txt" 2>&1; } 2>"$work/time.txt"; then
    # Wall time is what a player would wait; processor time is what the run cost on a busy machine.
    read -r wall user sys <"$work/time.txt"
    awk -v name="$level" -v s="$seconds" -v w="$wall" -v c="$(awk -v u="$user" -v k="$sys" 'BEGIN { print u + k }')" \
      'BEGIN { printf "  %-12s %6.2f s wall %7.0f x real time   (%6.2f s processor %7.0f x)\n", name, w, (w > 0 ? s / w : 0), c, (c > 0 ? s / c : 0) }'
  else
    echo "  $level: the run failed; its output:"
    tail -n 20 "$work/out.txt" | sed 's/^/    /'
  fi
done
exit 0
