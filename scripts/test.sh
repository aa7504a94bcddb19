#!/usr/bin/env bash
# Builds everything with the dev preset (debug, warnings as errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
preset=${HP_PRESET:-dev}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
# Short runs of the scene-reader and script-parser fuzzers (HP_FUZZ_SECONDS=0 skips them).
fuzz_seconds=${HP_FUZZ_SECONDS:-60}
if ((fuzz_seconds > 0)); then scripts/fuzz.sh "$fuzz_seconds"; fi
# The browser build and its checks (docs/web.md; HP_WEB_TEST=0 skips them).
if [[ ${HP_WEB_TEST:-1} != 0 ]]; then scripts/web.sh test; fi
