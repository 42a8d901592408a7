#!/usr/bin/env bash
# Packs a Windows program with the Qt and compiler runtime libraries it loads, and the Qt
# plugins it needs (the platform plugin and the native style), stripped, with README.txt, all in
# one folder Tavrin\.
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

rm -f "$zip"
# One folder, Tavrin\, that the player drops into the game folder: none of the program's files
# lie among the game's (the equipment files page would list them, and a campaign's readme.txt
# would replace README.txt).
(cd "$stage" && zip -q -r -X "$zip" Tavrin)
echo "Windows program: $zip ($(du -h "$zip" | cut -f1))"
