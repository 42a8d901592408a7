#!/usr/bin/env bash
# Builds the Linux program for release and packs it as a Debian package, then checks the
# package with lintian, its menu entry with desktop-file-validate and its metainfo with
# appstreamcli. Leaves build/deb/tavrin_<version>_amd64.deb and prints its path.
# TAVRIN_JOBS sets the parallel jobs of the build. With --from FOLDER it packs the program of a
# build folder already made (the test command's, which would otherwise build it all again).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --package

jobs=${TAVRIN_JOBS:-$(nproc)}
if [ "${1:-}" = "--from" ]; then
    build=$2
else
    build=build/deb-build
    # Debian's hardening flags (relro, fortify, stack protector), as a Debian build uses them.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
fi
cmake --build "$build" --parallel "$jobs" --target tavrin
(cd "$build" && fakeroot cpack -G DEB >/dev/null)

mkdir -p build/deb
rm -f build/deb/*.deb
package=$(find "$build" -maxdepth 1 -name 'tavrin_*.deb' -print -quit)
[ -n "$package" ] || { echo "CPack made no package in $build." >&2; exit 1; }
mv "$package" build/deb/
package=build/deb/$(basename "$package")

# lintian's errors and warnings fail the build.
lintian --fail-on error,warning "$package"
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$package" "$contents"
desktop-file-validate "$contents/usr/share/applications/tavrin.desktop"
# Its verdict starts with a check mark, which a system without a UTF-8 locale prints as "?".
utf8=()
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || utf8=(env LC_ALL=C.UTF-8)
"${utf8[@]}" appstreamcli validate --no-net \
    "$contents/usr/share/metainfo/org.tavrin.tavrin.metainfo.xml"
echo "$package"
