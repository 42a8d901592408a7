#!/usr/bin/env bash
# Packs a Windows program with the Qt and compiler runtime libraries it loads, and the Qt
# plugins it needs (the platform plugin and the native style), stripped, with README.txt and
# the licences: the program's own (LICENSE.txt) and, in licences/, those of the toolkit, the
# compiler's runtime libraries and the fonts built into the program.
# Usage: pack.sh QT_PREFIX PROGRAM.exe ZIP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
qt=$1
program=$2
zip=$3

stage=$(mktemp -d "$(dirname "$zip")/pack.XXXXXX")
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/Tavrin/platforms" "$stage/Tavrin/styles"
cp "$program" "$stage/Tavrin/tavrin.exe"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/Tavrin/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/Tavrin/styles/"

# Every DLL that the program and its plugins import, found in Qt or the MinGW runtime; the
# system's own DLLs (kernel32 and the like) are not ours to ship.
search=("$qt/bin" /usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib)
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
pending=("$stage/Tavrin/tavrin.exe" "$stage/Tavrin/platforms/qwindows.dll"
         "$stage/Tavrin/styles/qwindowsvistastyle.dll")
while [ ${#pending[@]} -gt 0 ]; do
    next=("${pending[@]}")
    pending=()
    for binary in "${next[@]}"; do
        for name in $(imports "$binary"); do
            [ -e "$stage/Tavrin/$name" ] && continue
            for folder in "${search[@]}"; do
                if [ -f "$folder/$name" ]; then
                    cp "$folder/$name" "$stage/Tavrin/$name"
                    pending+=("$stage/Tavrin/$name")
                    break
                fi
            done
        done
    done
done
find "$stage/Tavrin" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip {} +
sed 's/$/\r/' "$here/README.txt" >"$stage/Tavrin/README.txt"

# Text files with Windows line ends, for any editor there.
windows_text() { sed 's/\r*$/\r/' "$1" >"$2"; }
source_root=$(cd "$here/../.." && pwd)
windows_text "$source_root/LICENSE" "$stage/Tavrin/LICENSE.txt"
licences=$stage/Tavrin/licences
mkdir -p "$licences"
# The toolkit is built from Debian's own qt6-base source, whose copyright file names the
# licences of every part of it (the Qt Company's LGPL-3.0 and the bundled third-party code).
# LGPL-3.0 supplements GPL-3.0, so both texts go along.
# The compiler's runtime (libgcc, libstdc++: GPL-3.0 with the GCC Runtime Library Exception;
# winpthreads) is described by the MinGW-w64 packages' copyright files.
for pair in "/usr/share/doc/libqt6core6/copyright:Qt-copyright.txt" \
            "/usr/share/common-licenses/LGPL-3:LGPL-3.0.txt" \
            "/usr/share/common-licenses/GPL-3:GPL-3.0.txt" \
            "/usr/share/doc/gcc-mingw-w64-base/copyright:MinGW-GCC-runtime-copyright.txt" \
            "/usr/share/doc/mingw-w64-x86-64-dev/copyright:MinGW-w64-copyright.txt"; do
    from=${pair%%:*}
    [ -f "$from" ] || { echo "pack.sh: no licence text at $from" >&2; exit 1; }
    windows_text "$from" "$licences/${pair##*:}"
done
for font_licence in "$source_root"/src/screens/resources/fonts/*.LICENSE.txt; do
    windows_text "$font_licence" "$licences/$(basename "$font_licence")"
done

rm -f "$zip"
(cd "$stage/Tavrin" && zip -q -r -X "$zip" .)
echo "Windows program: $zip ($(du -h "$zip" | cut -f1))"
