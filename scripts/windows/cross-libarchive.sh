#!/usr/bin/env bash
# Builds libarchive for Windows (MinGW-w64) as static libraries, with the compression libraries
# it reads campaign downloads with: zlib from Debian's libz-mingw-w64-dev, liblzma (7z) and
# bzip2 from Debian's own sources. Static, so the program and its tests need no further DLL and
# the Windows zip stays one folder. Built once into a cache folder outside the work tree, keyed
# by the source versions and the options; prints that folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

version_of() { dpkg-query -W -f='${Version}' "$1" | sed 's/[+~-].*//'; }
archive_version=$(version_of libarchive-dev)
lzma_version=$(version_of liblzma-dev)
bzip2_version=$(version_of libbz2-dev)
archive_options=(-DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_NETTLE=OFF -DENABLE_LIBB2=OFF
                 -DENABLE_LZ4=OFF -DENABLE_LZO=OFF -DENABLE_ZSTD=OFF -DENABLE_LIBXML2=OFF
                 -DENABLE_EXPAT=OFF -DENABLE_PCREPOSIX=OFF -DENABLE_LIBGCC=OFF -DPOSIX_REGEX_LIB=NONE
                 -DENABLE_CNG=ON
                 -DENABLE_ICONV=OFF -DENABLE_ACL=OFF -DENABLE_XATTR=OFF -DENABLE_TAR=OFF
                 -DENABLE_CPIO=OFF -DENABLE_CAT=OFF -DENABLE_UNZIP=OFF -DENABLE_TEST=OFF
                 -DENABLE_COVERAGE=OFF -DENABLE_WERROR=OFF -DENABLE_ZLIB=ON -DENABLE_LZMA=ON
                 -DENABLE_BZip2=ON -DCMAKE_BUILD_TYPE=Release)
# shellcheck source=cache.sh
source "$here/cache.sh"
# This script's own build steps are part of the key as well.
key=$(cache_key "$archive_version $lzma_version $bzip2_version" "${archive_options[@]}" -- "$0")
prefix=$tavrin_cache/libarchive-$archive_version-mingw-$key
print_if_cached "$prefix" && exit 0

work=$tavrin_cache/libarchive-build-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/lib" "$prefix/include"
echo "Building libarchive $archive_version for Windows once into $prefix (about a minute)." >&2

fetch_debian_sources "$work" libarchive xz-utils bzip2
source_of() { source_folder "$work" "$1-"; }
jobs=${TAVRIN_JOBS:-$(nproc)}
cross_cmake=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake"
             -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
             -DCMAKE_FIND_ROOT_PATH="$prefix;/usr/x86_64-w64-mingw32")

# liblzma: its CMake build makes the static library that libarchive's 7z reader needs.
lzma_source=$(source_of xz-utils)
cmake -S "$lzma_source" -B "$work/lzma" "${cross_cmake[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF >&2
cmake --build "$work/lzma" --parallel "$jobs" --target liblzma >&2
cp "$work/lzma/liblzma.a" "$prefix/lib/"
cp -r "$lzma_source/src/liblzma/api/lzma" "$lzma_source/src/liblzma/api/lzma.h" "$prefix/include/"

# bzip2 has no CMake build: its library is six C files.
bzip2_source=$(source_of bzip2)
mkdir -p "$work/bzip2"
for unit in blocksort huffman crctable randtable compress decompress bzlib; do
    x86_64-w64-mingw32-gcc-posix -O2 -D_FILE_OFFSET_BITS=64 -c "$bzip2_source/$unit.c" \
        -o "$work/bzip2/$unit.o"
done
x86_64-w64-mingw32-ar rcs "$prefix/lib/libbz2.a" "$work/bzip2"/*.o
cp "$bzip2_source/bzlib.h" "$prefix/include/"

# zlib comes built from Debian's MinGW package; only its static library is linked.
cp /usr/x86_64-w64-mingw32/lib/libz.a "$prefix/lib/"
cp /usr/x86_64-w64-mingw32/include/zlib.h /usr/x86_64-w64-mingw32/include/zconf.h \
    "$prefix/include/"

archive_source=$(source_of libarchive)
# The one check that would run a Windows program is answered here: Debian's zlib is built
# without the WINAPI calling convention.
cmake -S "$archive_source" -B "$work/archive" "${cross_cmake[@]}" "${archive_options[@]}" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DLIBLZMA_LIBRARY="$prefix/lib/liblzma.a" -DLIBLZMA_INCLUDE_DIR="$prefix/include" \
    -DLIBLZMA_HAS_AUTO_DECODER=ON -DLIBLZMA_HAS_EASY_ENCODER=ON -DLIBLZMA_HAS_LZMA_PRESET=ON \
    -DBZIP2_LIBRARIES="$prefix/lib/libbz2.a" -DBZIP2_INCLUDE_DIR="$prefix/include" \
    -DCMAKE_C_FLAGS="-DLZMA_API_STATIC" \
    -DZLIB_WINAPI_EXITCODE=1 -DZLIB_WINAPI_EXITCODE__TRYRUN_OUTPUT= >&2
cmake --build "$work/archive" --parallel "$jobs" --target archive_static >&2
cp "$work/archive/libarchive/libarchive_static.a" "$prefix/lib/libarchive.a"
cp "$archive_source/libarchive/archive.h" "$archive_source/libarchive/archive_entry.h" \
    "$prefix/include/"

rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
