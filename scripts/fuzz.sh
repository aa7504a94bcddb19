#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset: clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 60) over a seed corpus taken from tests/ and content/.
# Any crash, leak, sanitizer report or timeout fails; the input is kept in build/fuzz/run/.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
work=build/fuzz/run
rm -rf "$work"
mkdir -p "$work/artifacts"

run() {  # TARGET SEED-DIR...
  local target=$1
  shift
  mkdir -p "$work/$target"
  if ! "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/artifacts/$target-" \
      "$work/$target" "$@" >"$work/$target.log" 2>&1; then
    tail -n 60 "$work/$target.log"
    echo "fuzz: $target found a fault; the input is in $work/artifacts/" >&2
    return 1
  fi
  echo "fuzz: $target: $(grep -E '^stat::number_of_executed_units' "$work/$target.log" | awk '{print $2}') inputs in ${seconds} s, no fault"
}

run fuzz_scene content/scenes content/prefabs tests/scenes
run fuzz_script tests/scenarios
