#!/usr/bin/env bash
# Builds the browser build's libraries (zlib, Bullet, SQLite, FreeType, SDL2) from Debian's
# source packages with emscripten, once, into CACHE/prefix. Each library leaves a stamp file;
# a library whose stamp is there is not fetched or built again.
#   scripts/web/deps.sh CACHE
set -euo pipefail
cache=$(realpath -m "$1")
prefix=$cache/prefix
src=$cache/src
jobs=${HP_WEB_JOBS:-4}
mkdir -p "$prefix/include" "$prefix/lib" "$src"
export EM_CONFIG=$cache/emscripten.config
mkdir -p "$cache/em-cache"
# A private emscripten config: the packaged system-library cache is read-only ("frozen"),
# this one is a copy under the build folder that emcc may add to.
if [[ ! -f $EM_CONFIG ]]; then
  cp -r /usr/share/emscripten/cache/. "$cache/em-cache/"
  sed -e "s|^FROZEN_CACHE.*|FROZEN_CACHE = False|" /usr/share/emscripten/.emscripten >"$EM_CONFIG"
  printf "\nCACHE = '%s'\n" "$cache/em-cache" >>"$EM_CONFIG"
fi

# apt-get source with a private list of deb-src lines made from the system's own sources,
# leaving the system's package lists alone.
apt_opts=()
fetch() {
  local name=$1 dir=$src/$1
  [[ -d $dir/.unpacked ]] && return
  if ((${#apt_opts[@]} == 0)); then
    local apt=$cache/apt
    mkdir -p "$apt/lists/partial" "$apt/parts"
    : >"$apt/none.list"
    for f in /etc/apt/sources.list.d/*.sources; do
      [[ -f $f ]] && sed 's/^Types: deb$/Types: deb-src/' "$f" >"$apt/parts/$(basename "$f")"
    done
    if [[ -f /etc/apt/sources.list ]]; then
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/parts/main.list"
    fi
    apt_opts=(-o "Dir::Etc::SourceList=$apt/none.list" -o "Dir::Etc::SourceParts=$apt/parts"
      -o "Dir::State::Lists=$apt/lists")
    apt-get "${apt_opts[@]}" update -qq
  fi
  mkdir -p "$src/download"
  (cd "$src/download" && apt-get "${apt_opts[@]}" source --download-only -qq "$name" 2>/dev/null)
  local tarball
  tarball=$(find "$src/download" -maxdepth 1 -name "${name}_*.orig.tar.*" ! -name '*.asc' | head -1)
  rm -rf "$dir" && mkdir -p "$dir"
  tar xf "$tarball" -C "$dir" --strip-components=1
  mkdir "$dir/.unpacked"
}

built() { [[ -f $prefix/.$1 ]]; }
stamp() { touch "$prefix/.$1"; echo "web deps: $1 built"; }
cflags=(-O2)

if ! built zlib; then
  fetch zlib
  d=$src/zlib
  rm -rf "$d/out" && mkdir "$d/out"
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
    inftrees trees uncompr zutil; do
    emcc "${cflags[@]}" -DHAVE_UNISTD_H -c "$d/$f.c" -o "$d/out/$f.o"
  done
  emar rcs "$prefix/lib/libz.a" "$d"/out/*.o
  cp "$d/zlib.h" "$d/zconf.h" "$prefix/include/"
  stamp zlib
fi

if ! built bullet; then
  fetch bullet
  d=$src/bullet/src
  rm -rf "$d/out" && mkdir "$d/out"
  pids=()
  for lib in LinearMath BulletCollision BulletDynamics; do
    em++ "${cflags[@]}" -w -I"$d" -c "$d/bt${lib}All.cpp" -o "$d/out/$lib.o" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p"; done
  for lib in LinearMath BulletCollision BulletDynamics; do
    emar rcs "$prefix/lib/lib$lib.a" "$d/out/$lib.o"
  done
  mkdir -p "$prefix/include/bullet"
  (cd "$d" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
  stamp bullet
fi

if ! built sqlite; then
  fetch sqlite3
  d=$src/sqlite3
  # The amalgamation (one sqlite3.c) is made by the source tree's own build (tclsh).
  if [[ ! -f $d/sqlite3.c ]]; then (cd "$d" && ./configure -q >/dev/null && make -s sqlite3.c); fi
  emcc "${cflags[@]}" -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -c "$d/sqlite3.c" \
    -o "$d/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$d/sqlite3.o"
  cp "$d/sqlite3.h" "$prefix/include/"
  stamp sqlite
fi

cmake_lib() {  # NAME SOURCE_DIR CMAKE_ARGS...
  local name=$1 dir=$2
  shift 2
  emcmake cmake -S "$dir" -B "$dir/out" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$dir/configure.log" 2>&1 ||
    { tail -30 "$dir/configure.log"; exit 1; }
  cmake --build "$dir/out" -j "$jobs" >"$dir/build.log" 2>&1 || { tail -30 "$dir/build.log"; exit 1; }
  cmake --install "$dir/out" >/dev/null
  stamp "$name"
}

# nlohmann-json is headers only: the installed package's copy serves as it is.
if ! built json; then
  cp -r /usr/include/nlohmann "$prefix/include/"
  stamp json
fi

if ! built freetype; then
  fetch freetype
  # Against this zlib: FreeType's bundled copy clashes with it at link time.
  cmake_lib freetype "$src/freetype" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include"
fi

if ! built sdl2; then
  fetch libsdl2
  cmake_lib sdl2 "$src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
fi
