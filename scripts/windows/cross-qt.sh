#!/usr/bin/env bash
# Builds Qt for Windows (MinGW-w64) from Debian's own Qt source, once, into a cache folder
# outside the work tree, and prints that folder. The cache is keyed by the Qt version and the
# configure options, so a change of options builds anew and a second run reuses it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+~-].*//')
options=(-xplatform win32-g++ -release -shared -nomake examples -nomake tests
         -no-opengl -no-dbus -no-icu -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-freetype
         -no-libjpeg -no-feature-sql -no-feature-printsupport
         -no-feature-xml -no-feature-concurrent -no-feature-tabletevent -qt-host-path /usr)
# shellcheck source=cache.sh
source "$here/cache.sh"
key=$(cache_key "$qt_version" "${options[@]}")
prefix=$tavrin_cache/qt-$qt_version-mingw-$key
print_if_cached "$prefix" && exit 0

work=$tavrin_cache/qt-build-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
echo "Building Qt $qt_version for Windows once into $prefix." >&2
started=$(date +%s)
jobs=${TAVRIN_JOBS:-$(nproc)}

fetch_debian_sources "$work" qt6-base
source_dir=$(source_folder "$work" qt6-base-)
[ -n "$source_dir" ] || source_dir=$(source_folder "$work" qtbase)

mkdir -p "$work/build"
(
    cd "$work/build"
    "$source_dir/configure" -prefix "$prefix" "${options[@]}" -- \
        -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
    cmake --build . --parallel "$jobs" >&2
    cmake --install . >&2
)
rm -rf "$work"
touch "$prefix/.complete"
echo "Qt for Windows built in $(( ($(date +%s) - started) / 60 )) minutes with $jobs parallel jobs." >&2
echo "$prefix"
