#!/usr/bin/env bash
# Plays `run --levels RANGE` with the native build and with the browser build's node program on
# the same content, and fails when their outputs differ (the differing lines are printed).
#   web/compare_node.sh NATIVE_HAULPARK WEB_HAULPARK_JS RANGE
set -euo pipefail
native=$1 web=$2 range=$3
export HAULPARK_CONTENT=${HAULPARK_CONTENT:-$(cd "$(dirname "$0")/.." && pwd)/content}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$native" run --levels "$range" >"$out/native.txt"
# Node 20 runs this emscripten's output only without its experimental fetch.
node --no-experimental-fetch --stack-size=8000 "$web" run --levels "$range" >"$out/web.txt"
if diff -u "$out/native.txt" "$out/web.txt"; then
  echo "node and native agree on levels $range: $(tail -1 "$out/web.txt")"
else
  echo "node and native differ on levels $range"
  exit 1
fi
