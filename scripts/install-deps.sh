#!/usr/bin/env bash
# Installs the Debian or Ubuntu packages the build, the tests and the demo need, where missing.
# With --windows: what the Windows build and its tests under Wine need instead.
set -euo pipefail

if [ "${1:-}" = "--windows" ]; then
    # fonts-wine: Wine's own Tahoma and the like, which Wine's usual install brings; without
    # them Windows programs fall back to whatever face comes first, even a blackletter one.
    # openbox: a window manager for the checks of focus and frames; libglib2.0-bin: gio, which
    # launches a desktop entry as a desktop does.
    packages=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine dpkg-dev zip unzip xvfb xauth
              xdotool imagemagick openbox libglib2.0-bin)
else
    packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libbenchmark-dev
              clang libclang-rt-dev xvfb xauth imagemagick fonts-dejavu-core fonts-blankenburg)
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
