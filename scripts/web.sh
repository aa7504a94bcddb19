#!/usr/bin/env bash
# The browser build (docs/web.md). Installs what it needs, builds the libraries once from
# Debian's source packages into build/web-deps, builds the game with the `web` preset, then
#   scripts/web.sh [serve] [--host H] [--port P]   serves it (http://127.0.0.1:8080/)
#   scripts/web.sh test                             runs the browser build's checks
#   scripts/web.sh build                            only builds
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
what=serve host=127.0.0.1 port=8080
while (($#)); do
  case $1 in
    serve | test | build) what=$1 ;;
    --host) host=$2 && shift ;;
    --port) port=$2 && shift ;;
    *) echo "usage: scripts/web.sh [serve|test|build] [--host H] [--port P]" >&2 && exit 2 ;;
  esac
  shift
done

packages=(emscripten nodejs npm python3 dpkg-dev tcl fonts-dejavu-core nlohmann-json3-dev cmake make
  ccache)
[[ $what == test ]] && packages+=(chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A node from elsewhere (newer than Debian's) serves as well as Debian's.
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs/}") && missing=("${missing[@]/npm/}")
fi
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | grep -v '^$' || true)
if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  echo "web: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

deps=$root/build/web-deps
jobs=${HP_WEB_JOBS:-$(nproc)}
HP_WEB_JOBS=$jobs scripts/web/deps.sh "$deps"
export EM_CONFIG=$deps/emscripten.config NODE_PATH=/usr/share/nodejs
# The compiler cache keeps a second build of unchanged files to seconds.
cmake --preset web -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build --preset web -j "$jobs"
site=$root/build/web/site

case $what in
  build) echo "web: built $site" ;;
  serve)
    echo "web: serving $site on http://$host:$port/"
    exec python3 -m http.server "$port" --bind "$host" --directory "$site"
    ;;
  test)
    # The browser is driven by playwright-core from the npm registry, with Debian's Chromium.
    if [[ ! -d $deps/node_modules/playwright-core ]]; then
      npm install --silent --no-audit --no-fund --prefix "$deps" playwright-core@1 >/dev/null
    fi
    # The native build the node run is compared with.
    if [[ ! -x $root/build/dev/haulpark ]]; then
      cmake --preset dev >/dev/null && cmake --build --preset dev -j "$jobs" --target haulpark
    fi
    log=$(mktemp)
    status=0
    HP_WEB_NODE_MODULES=$deps/node_modules ctest --preset web 2>&1 | tee "$log" || status=$?
    # The browser check's own lines: the sizes, the frame rates and each of its checks.
    grep -hE '^(size|frames|ok|FAILED|node and native)' "$root/build/web/Testing/Temporary/LastTest.log" || true
    passed=$(grep -c ' Passed ' "$log" || true)
    failed=$(grep -cE '\*\*\*Failed|\*\*\*Timeout|Not Run|\*\*\*Exception' "$log" || true)
    rm -f "$log"
    echo "$passed passed, $failed failed"
    exit "$status"
    ;;
esac
