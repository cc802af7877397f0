#!/usr/bin/env bash
# Counts the processor instructions of one `LevelRun` of every shipped level (a fresh runtime, the
# level loaded, a minute of play with the hero running right) under valgrind's callgrind, and
# splits them into loading and playing.
#
# Why instructions: on a shared machine the benchmarks' times swing by a fifth or more from one run
# to the next, while the count of instructions is the same every run. It is the figure to compare
# a change by; the goal itself is judged in time (docs/performance.md).
#
# Usage: tools/speed-instructions.sh [LEVEL_STEP_BENCH] [LEVEL_NUMBER ...]
# Without a binary it takes build/bench/bench/level_step_bench, else the release-strict build's.
# Needs valgrind (Debian package valgrind, in tools/packages-test.txt). A level takes about ten
# seconds.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

binary="${1:-}"
[ $# -gt 0 ] && shift
if [ -z "$binary" ]; then
  for candidate in build/bench/bench/level_step_bench build/release-strict/bench/level_step_bench; do
    if [ -x "$candidate" ]; then
      binary="$candidate"
      break
    fi
  done
fi
if [ -z "$binary" ] || [ ! -x "$binary" ]; then
  echo "speed instructions: no level_step_bench built (cmake --preset bench && cmake --build --preset bench)" >&2
  exit 1
fi
if ! command -v valgrind >/dev/null || ! command -v callgrind_annotate >/dev/null; then
  echo "speed instructions: valgrind is not installed (tools/setup.sh test installs it)" >&2
  exit 1
fi

levels=("$@")
if [ ${#levels[@]} -eq 0 ]; then
  # The benchmark's own names of the shipped levels: LevelRun/level_N.
  mapfile -t levels < <("$binary" --benchmark_list_tests=true | sed -n 's#^LevelRun/level_##p')
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The inclusive count of the first function whose name starts with $2, from an annotated profile.
inclusive() {
  grep -F "???:$2" "$1" | head -n 1 | awk '{ gsub(",", "", $1); print $1 }'
}

printf '%-10s %14s %14s %14s\n' level "load" "play" "whole run"
for level in "${levels[@]}"; do
  out="$work/level_$level.out"
  if ! valgrind --tool=callgrind --callgrind-out-file="$out" \
      "--toggle-collect=(anonymous namespace)::LevelRun*" \
      "$binary" --benchmark_filter="^LevelRun/level_${level}\$" --benchmark_min_time=0 \
      >"$work/log.txt" 2>&1; then
    echo "level $level: the run failed:" >&2
    tail -n 20 "$work/log.txt" >&2
    continue
  fi
  callgrind_annotate --inclusive=yes "$out" >"$work/annotated.txt" 2>/dev/null
  whole="$(inclusive "$work/annotated.txt" '(anonymous namespace)::LevelRun(')"
  load="$(inclusive "$work/annotated.txt" 'bench::LoadLevel(')"
  play=$((whole - load))
  awk -v n="level $level" -v l="$load" -v p="$play" -v w="$whole" \
    'BEGIN { printf "%-10s %12.1f M %12.1f M %12.1f M\n", n, l / 1e6, p / 1e6, w / 1e6 }'
done
