#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each loader's fuzzer for a bounded time, seeded
# from corpus/<name>/ with the words of <name>.dict. SILKLINE_FUZZ_SECONDS sets the seconds per
# fuzzer (default 3: a quick pass for ./test.sh; give hours for a long run), SILKLINE_FUZZ_TARGETS
# a subset ("save prefs"). Exits non-zero when a fuzzer finds a crash, a leak, a hang or undefined
# behaviour; the input that did it is kept in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
targets=${SILKLINE_FUZZ_TARGETS:-"scene template animator project script save prefs"}
seconds=${SILKLINE_FUZZ_SECONDS:-3}
cmake --preset fuzz > /dev/null
build=()
for t in $targets; do build+=(--target "${t}_fuzz"); done
cmake --build --preset fuzz "${build[@]}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p build/fuzz/artifacts
for t in $targets; do
  mkdir -p "$work/$t"
  cp tests/fuzz/corpus/"$t"/* "$work/$t"/
  echo "== $t: ${seconds}s"
  status=0
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/fuzz/tests/fuzz/"${t}_fuzz" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict=tests/fuzz/"$t".dict -artifact_prefix=build/fuzz/artifacts/"$t"- "$work/$t" > "$work/$t.log" 2>&1 ||
    status=$?
  grep -E "^stat::number_of_executed_units" "$work/$t.log" || true
  if [ "$status" != 0 ]; then
    tail -n 60 "$work/$t.log" >&2
    echo "the $t fuzzer failed (status $status); the input is in build/fuzz/artifacts/" >&2
    exit 1
  fi
done
