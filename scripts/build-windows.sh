#!/usr/bin/env bash
# Builds the Windows program on Debian or Ubuntu: installs the MinGW-w64 cross compiler and
# Wine where missing, builds Qt and libarchive for Windows once into a cache outside the work
# tree, cross-builds the program, its tests, the stand-in game and the names-list benchmark,
# and packs build/windows/Tavrin-<version>-windows-x64.zip with exactly the libraries the
# program loads.
# Leaves the toolkit's folder in build/windows/toolkit-prefix.txt for the Windows test round.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/install-deps.sh
bash scripts/install-deps.sh --windows

qt=$(bash scripts/windows/cross-qt.sh)
# The Windows round runs the names-list benchmark beside the Linux build's; only that one is
# built for Windows (the Linux build makes them all).
benchmark=$(bash scripts/windows/cross-benchmark.sh)
libarchive=$(bash scripts/windows/cross-libarchive.sh)
out=$root/build/windows
cross=$out/cross
# A build made with another toolkit keeps that toolkit in its CMake cache: start it anew.
if [ -d "$cross" ] && [ "$(cat "$out/toolkit-prefix.txt" 2>/dev/null)" != "$qt" ]; then
    rm -rf "$cross"
fi

"$qt/bin/qt-cmake" -S . -B "$cross" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS=-Werror -DTAVRIN_BENCHMARKS=ON -DTAVRIN_BENCHMARKS_ONLY=bench_nameslist \
    -Dbenchmark_DIR="$benchmark/lib/cmake/benchmark" \
    -DTAVRIN_LIBARCHIVE_PREFIX="$libarchive" >/dev/null
cmake --build "$cross" --parallel "${TAVRIN_JOBS:-$(nproc)}"

printf '%s\n' "$qt" >"$out/toolkit-prefix.txt"
version=$(cat "$cross/tavrin-version.txt")
bash scripts/windows/pack.sh "$qt" "$cross/tavrin.exe" "$out/Tavrin-$version-windows-x64.zip"
