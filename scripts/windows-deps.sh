#!/usr/bin/env bash
# Builds SDL2 and libpng for 64-bit Windows (mingw-w64) from Debian's own source packages, as
# static libraries, into a folder of the Windows build, and reuses them while the versions of
# the source packages and of this script stay the same. zlib comes built from
# libz-mingw-w64-dev.
#   scripts/windows-deps.sh BUILD_DIR     (the prefix is BUILD_DIR/deps/prefix)
# Needs a deb-src entry for the machine's archive (scripts/install-deps.sh adds one).
set -euo pipefail

build_dir=${1:?usage: windows-deps.sh BUILD_DIR}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
deps=$(mkdir -p "$build_dir/deps" && cd "$build_dir/deps" && pwd)
prefix=$deps/prefix
toolchain=$source_dir/packaging/windows/mingw-w64-x86_64.cmake
jobs=${TARVO_DEPS_JOBS:-$(nproc 2>/dev/null || echo 2)}

say() { echo "windows-deps: $*"; }

# The source versions apt would fetch, and this script's own text: a change of either builds
# the libraries anew.
wanted() {
  local package version
  for package in libsdl2 libpng1.6; do
    version=$(apt-cache showsrc --only-source "$package" 2>/dev/null |
      sed -n 's/^Version: //p' | sort -V | tail -1)
    if [ -z "$version" ]; then
      echo "windows-deps: no source package $package: add a deb-src entry for the archive" \
        "(scripts/install-deps.sh does) and run apt-get update" >&2
      exit 1
    fi
    echo "$package $version"
  done
  sha256sum "$0" | cut -d' ' -f1
}

stamp=$prefix/.built-from
want=$(wanted)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  say "SDL2 and libpng for Windows are built already ($prefix)"
  exit 0
fi

rm -rf "$deps/src" "$deps/work" "$prefix"
mkdir -p "$deps/src" "$deps/work" "$prefix"
say "fetching the source packages"
(cd "$deps/src" && apt-get source -qq --only-source libsdl2 libpng1.6 >/dev/null 2>"$deps/src/fetch.log") || {
  cat "$deps/src/fetch.log" >&2
  exit 1
}
sdl_src=$(find "$deps/src" -maxdepth 1 -type d -name 'libsdl2-*' | head -1)
png_src=$(find "$deps/src" -maxdepth 1 -type d -name 'libpng1.6-*' | head -1)

# zlib: the package's static library, under the prefix for libpng's CMake to find.
mkdir -p "$prefix/include" "$prefix/lib"
cp /usr/x86_64-w64-mingw32/include/zlib.h /usr/x86_64-w64-mingw32/include/zconf.h "$prefix/include/"
cp /usr/x86_64-w64-mingw32/lib/libz.a "$prefix/lib/"

configure() {  # SOURCE BINARY ARGS...
  local source=$1 binary=$2
  shift 2
  cmake -S "$source" -B "$binary" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    "$@" >"$binary.log" 2>&1 || { cat "$binary.log" >&2; exit 1; }
  cmake --build "$binary" -j "$jobs" >>"$binary.log" 2>&1 || { tail -40 "$binary.log" >&2; exit 1; }
  cmake --install "$binary" >>"$binary.log" 2>&1 || { tail -20 "$binary.log" >&2; exit 1; }
}

say "building SDL2 from $(basename "$sdl_src") (static)"
configure "$sdl_src" "$deps/work/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_STATIC_PIC=ON -DSDL_SYSTEM_ICONV=OFF -DSDL_LIBC=ON
say "building libpng from $(basename "$png_src") (static)"
configure "$png_src" "$deps/work/libpng" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

# The copyright files of the sources, for the notices shipped with the programs.
mkdir -p "$prefix/share/notices"
cp "$sdl_src/debian/copyright" "$prefix/share/notices/SDL2.copyright"
cp "$png_src/debian/copyright" "$prefix/share/notices/libpng.copyright"
cp /usr/share/doc/libz-mingw-w64-dev/copyright "$prefix/share/notices/zlib.copyright"

rm -rf "$deps/work"
echo "$want" >"$stamp"
say "done: $prefix"
