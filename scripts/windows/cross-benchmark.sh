#!/usr/bin/env bash
# Builds Google Benchmark for Windows (MinGW-w64) from Debian's own source of the library the
# Linux build uses, once, into a cache folder outside the work tree, and prints that folder.
# The Windows round builds the names-list benchmark with it, to set the Windows build's figure
# beside the Linux build's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

version=$(dpkg-query -W -f='${Version}' libbenchmark-dev | sed 's/[+~-].*//')
# Debian's source reads no version from git: give it the package's, as its own build does.
options=(-DGIT_VERSION="$version" -DCMAKE_BUILD_TYPE=Release -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF
         -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_INSTALL=ON -DBUILD_SHARED_LIBS=OFF)
# shellcheck source=cache.sh
source "$here/cache.sh"
key=$(cache_key "$version" "${options[@]}")
prefix=$tavrin_cache/benchmark-$version-mingw-$key
print_if_cached "$prefix" && exit 0

work=$tavrin_cache/benchmark-build-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
echo "Building Google Benchmark $version for Windows once into $prefix (under a minute)." >&2
fetch_debian_sources "$work" benchmark
source_dir=$(source_folder "$work" benchmark-)
cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build "$work/build" --parallel "${TAVRIN_JOBS:-$(nproc)}" >&2
cmake --install "$work/build" >&2
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
