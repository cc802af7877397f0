#!/usr/bin/env bash
# Builds the game for the browser: build/web/index.html with its .js, .wasm and packed data.
#
# Everything comes from Debian: emscripten (and what it needs) is installed by package name, and
# SDL2, SDL2_image, SDL2_mixer, SDL2_ttf with FreeType, Box2D, pugixml and nlohmann-json are
# compiled from Debian's source packages into a sysroot outside the repository, which later runs
# (and clean clones on the same machine) reuse. apt-get source uses a private sources list and
# state folder, so the machine's own apt set-up is left as it was.
#
#   tools/web/build.sh            build (libraries only the first time)
#   SILKLINE_WEB_CACHE=DIR        where the sysroot lives (default ~/.cache/silkline-web)
#   SILKLINE_WEB_JOBS=N           compile jobs, at most 4 (default 4)
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cache="${SILKLINE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/silkline-web}"
jobs="${SILKLINE_WEB_JOBS:-4}"
# The machine is shared: never more than four compile jobs.
case "$jobs" in 1 | 2 | 3 | 4) ;; *) jobs=4 ;; esac
# Bump when the way the libraries are built changes, so an old sysroot is not reused.
sysroot_version=1
sysroot="$cache/sysroot-v$sysroot_version"
src="$cache/src"

say() { echo "tools/web/build.sh: $*"; }
die() {
  echo "tools/web/build.sh: $*" >&2
  exit 1
}

# 1. The Debian packages: the compiler, and dpkg-dev for apt-get source.
packages=(emscripten dpkg-dev cmake ninja-build fonts-dejavu-core)
missing=()
for pkg in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    die "missing packages; run: sudo apt-get install -y ${missing[*]}"
  fi
fi
command -v emcmake >/dev/null || die "emcmake is not on the PATH after installing emscripten"
# Emscripten's JavaScript tools load Debian's node modules (node-acorn); a Node from elsewhere does
# not look in Debian's folder by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# 2. The libraries' sources, from Debian source packages through a private apt set-up.
apt_dir="$cache/apt"
apt_opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Get::List-Cleanup=0")
# The private folders belong to this user, which apt's download sandbox user cannot write to.
[ "$(id -u)" -eq 0 ] && apt_opts+=(-o "APT::Sandbox::User=root")
fetched=0
fetch_source() { # NAME: unpacks Debian's source of NAME into $src/NAME (once)
  local name="$1"
  [ -f "$src/$name/.unpacked" ] && return 0
  if [ $fetched -eq 0 ]; then
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    # The machine's own suites, as source entries.
    printf '%s\n' "deb-src http://deb.debian.org/debian bookworm main" \
      "deb-src http://deb.debian.org/debian bookworm-updates main" \
      "deb-src http://deb.debian.org/debian-security bookworm-security main" >"$apt_dir/sources.list"
    say "reading the Debian source index"
    apt-get "${apt_opts[@]}" update -qq || die "apt-get update of the source index failed"
    fetched=1
  fi
  say "fetching the Debian source of $name"
  rm -rf "$src/$name.tmp"
  mkdir -p "$src/$name.tmp"
  (cd "$src/$name.tmp" && apt-get "${apt_opts[@]}" source -qq "$name" >/dev/null) ||
    die "apt-get source $name failed"
  local dir
  dir="$(find "$src/$name.tmp" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
  [ -n "$dir" ] || die "apt-get source $name unpacked nothing"
  rm -rf "$src/$name"
  mv "$dir" "$src/$name"
  rm -rf "$src/$name.tmp"
  touch "$src/$name/.unpacked"
}

# 3. Each library, built once with the cross toolchain into the sysroot.
build_lib() { # NAME SOURCE-SUBDIR CMAKE-ARGS...
  local name="$1" sub="$2"
  shift 2
  [ -f "$sysroot/.built-$name" ] && return 0
  fetch_source "$name"
  say "building $name for the browser"
  local bdir="$cache/build/$name"
  rm -rf "$bdir"
  mkdir -p "$cache/build"
  emcmake cmake -S "$src/$name/$sub" -B "$bdir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$sysroot" -DCMAKE_PREFIX_PATH="$sysroot" -DCMAKE_FIND_ROOT_PATH="$sysroot" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@" >"$bdir.log" 2>&1 ||
    die "configuring $name failed; see $bdir.log"
  cmake --build "$bdir" -j "$jobs" >>"$bdir.log" 2>&1 || die "building $name failed; see $bdir.log"
  cmake --install "$bdir" >>"$bdir.log" 2>&1 || die "installing $name failed; see $bdir.log"
  touch "$sysroot/.built-$name"
}

mkdir -p "$sysroot" "$src"
build_lib libsdl2 . -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build_lib freetype . -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# Pictures are PNG and SVG: stb and nanosvg inside SDL2_image read both, no other codec is needed.
build_lib libsdl2-image . -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_DEPS_SHARED=OFF
# Sounds and music are WAV files, which SDL2_mixer reads itself.
build_lib libsdl2-mixer . -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
build_lib libsdl2-ttf . -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DFREETYPE_INCLUDE_DIRS="$sysroot/include/freetype2" -DFREETYPE_LIBRARY="$sysroot/lib/libfreetype.a"
build_lib box2d . -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build_lib pugixml . -DPUGIXML_BUILD_TESTS=OFF
build_lib nlohmann-json3 . -DJSON_BuildTests=OFF -DJSON_Install=ON

# 4. The game, with the web preset.
say "building the game"
cd "$repo"
SILKLINE_WEB_SYSROOT="$sysroot" emcmake cmake --preset web -DSILKLINE_WEB_SYSROOT="$sysroot" >/dev/null ||
  die "configuring the web build failed"
cmake --build --preset web -j "$jobs" || die "building the game for the browser failed"
for f in index.html silkline.js silkline.wasm silkline.data manifest.webmanifest; do
  [ -f build/web/$f ] || die "build/web/$f was not made"
done
say "done: build/web/index.html (serve it with tools/web/serve.sh)"
