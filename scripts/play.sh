#!/usr/bin/env bash
# Builds the release game and runs it: a window where there is a display, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target haulpark
exec build/release/haulpark play "$@"
