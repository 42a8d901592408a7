#!/usr/bin/env bash
# Installs the Debian or Ubuntu packages the build, the tests and the demo need, where missing.
# With --windows: what the Windows build and its tests under Wine need instead.
set -euo pipefail

if [ "${1:-}" = "--windows" ]; then
    # fonts-wine: Wine's own Tahoma and the like, which Wine's usual install brings; without
    # them Windows programs fall back to whatever face comes first, even a blackletter one.
    # libz-mingw-w64-dev: zlib for the Windows libarchive, which cross-libarchive.sh builds with
    # liblzma and bzip2 from Debian's sources (at the versions of the -dev packages).
    # openbox: a window manager for the checks of focus and frames; libglib2.0-bin: gio, which
    # launches a desktop entry as a desktop does.
    packages=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine dpkg-dev zip unzip xvfb xauth
              xdotool imagemagick libz-mingw-w64-dev libarchive-dev liblzma-dev libbz2-dev
              openbox libglib2.0-bin)
elif [ "${1:-}" = "--package" ]; then
    # The Debian package: CPack runs dpkg-shlibdeps (dpkg-dev) under fakeroot; lintian,
    # desktop-file-validate and appstreamcli check what it made.
    packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libarchive-dev dpkg-dev
              fakeroot lintian desktop-file-utils appstream)
else
    # fonts-dejavu-core: the plain faces the windows fall back on where Georgia or the toolkit's
    # own font is missing, and the one font folder the Wine round's offscreen platform reads.
    # fonts-blankenburg: a blackletter face whose family sorts first, so that the font tests
    # always meet the case where the toolkit's fallback (the first family it knows) would set
    # lists and messages in blackletter.
    # libarchive-dev: reads the campaign downloads (zip, 7z, RAR).
    # git: the formatting check lists the tracked sources with it. llvm: llvm-symbolizer, which
    # turns the addresses in a sanitizer's or the fuzzer's report into file names and lines
    # (clang alone, without its recommends, does not bring it). dosfstools, exfatprogs: disk
    # images for the save on disks that cannot swap two names; fusefat mounts the FAT one
    # without the kernel's FAT (which swaps since Linux 6.0) or a loop device.
    packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libarchive-dev libbenchmark-dev
              clang libclang-rt-dev llvm clang-format git xvfb xauth imagemagick fonts-dejavu-core
              fonts-blankenburg desktop-file-utils dosfstools exfatprogs fusefat)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
