#!/usr/bin/env bash
# Makes a demo game folder: the stock SSI set, two sample campaigns in their own folders,
# a Tavrin.txt registering both, and the stand-in game as PG2UK102G.exe.
# Usage: make-demo-game.sh FOLDER STAND_IN_GAME [STORED_FOLDER]
# STORED_FOLDER is the folder as the list file names it (default FOLDER itself); for the Windows
# program under Wine, its Windows path, for example Z:\path\to\FOLDER.
set -euo pipefail
folder=$1
standin=$2
stored=${3:-$1}
separator=/
[ -n "${3:-}" ] && separator='\'

rm -rf "$folder"
mkdir -p "$folder/SSI" "$folder/Zestorer" "$folder/Adler"
for name in Equip97.eqp Equip97.txt Gui97.txt Misc.txt Panzer2.dat Names.txt; do
    echo "stock $name" >"$folder/SSI/$name"
done
for name in Equip97.eqp Equip97.txt Names.txt; do
    echo "Zestorer $name" >"$folder/Zestorer/$name"
done
for name in Equip97.eqp Equip97.txt Panzer2.dat; do
    echo "Adler $name" >"$folder/Adler/$name"
done
cp "$standin" "$folder/PG2UK102G.exe"
chmod +x "$folder/PG2UK102G.exe"

# Stored paths are folder, backslash, file name: on this system "/path/to/Zestorer\Equip97.eqp".
item() { printf '"%s"\r\n' "$1"; }
{
    item 22
    item "Zestorer"
    for name in Equip97.eqp Equip97.txt Names.txt; do item "$stored${separator}Zestorer\\$name"; done
    for _ in 1 2 3 4 5 6; do item ""; done
    item "Adler, 1940"
    for name in Equip97.eqp Equip97.txt Panzer2.dat; do item "$stored${separator}Adler\\$name"; done
    for _ in 1 2 3 4 5 6; do item ""; done
    item ""
} >"$folder/Tavrin.txt"
echo "Demo game folder: $folder"
