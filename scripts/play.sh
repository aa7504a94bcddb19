#!/usr/bin/env bash
# Builds the release game and runs it: a window where there is a display; headless, the
# autopilot over the first levels.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target haulpark
# Without a display and without options there is nothing to watch: the autopilot plays the
# first levels from the main menu instead, with its progress lines.
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "no display: the autopilot plays levels 1 to 3 from the main menu (haulpark run --levels 0-2)"
  exec build/release/haulpark run --levels 0-2
fi
exec build/release/haulpark play "$@"
