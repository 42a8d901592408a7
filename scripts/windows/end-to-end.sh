#!/usr/bin/env bash
# The Windows program as a user gets it: the zip unpacked into a fresh demo game folder (with
# the Windows stand-in game as PG2UK102G.exe), tavrin.exe started there under Wine, a campaign
# picked and started with real input events, and the stand-in's record checked.
# Runs inside its own X display (xvfb-run); expects $root, $qt, and the Wine environment.
# Usage: end-to-end.sh ZIP STAND_IN_GAME SCREENSHOT
set -euo pipefail
zip=$1
standin=$2
screenshot=$3

e2e=$root/build/windows/end-to-end
rm -rf "$e2e"
mkdir -p "$e2e"
game=$e2e/game
bash "$root/scripts/make-demo-game.sh" "$game" "$standin" "Z:${game//\//\\}" >/dev/null
(cd "$game" && unzip -q "$zip")

fail() {
    echo "Windows end-to-end check failed: $*" >&2
    wineserver -k 2>/dev/null || true
    exit 1
}

# The licences travel with the program.
for licence in LICENSE.txt licences/Qt-copyright.txt licences/LGPL-3.0.txt licences/GPL-3.0.txt \
               licences/MinGW-GCC-runtime-copyright.txt licences/MinGW-w64-copyright.txt \
               licences/Jessen-Mittel14.LICENSE.txt licences/DancingScript-Regular.LICENSE.txt \
               licences/texgyrepagella-regular.LICENSE.txt; do
    [ -s "$game/$licence" ] || fail "the zip holds no $licence"
done

# Only the zip's own libraries: nothing from the cross Qt or the compiler may be found.
(cd "$game" && WINEPATH= wine tavrin.exe >"$e2e/tavrin.log" 2>&1) &
# xdotool matches names without case, and Wine names the caption-less splash "tavrin".
main_window() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Tavrin$' 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = "Tavrin" ] && echo "$id" && return 0
    done
    return 1
}
window=
for _ in $(seq 1 300); do
    window=$(main_window) && break
    sleep 0.2
done
[ -n "$window" ] || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Wine maps the window before the splash has gone: wait until the start button is on screen
# in its green.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }
for _ in $(seq 1 100); do
    [ "$(pixel $((X + 20)) $((Y + 256 + 10)))" = "#008000" ] && break
    sleep 0.2
done
[ "$(pixel $((X + 20)) $((Y + 256 + 10)))" = "#008000" ] || fail "the main window was not shown"
import -window root "$screenshot"

# Client coordinates from the window's layout at 96 dpi: the names list at (32, 64), the start
# button at (8, 256) with a size of 369 x 57. The list holds the empty entry, "Adler, 1940" and
# "Zestorer": a click on its first row, then Down twice, picks "Zestorer" by keyboard.
xdotool mousemove $((X + 60)) $((Y + 64 + 8)) click 1
sleep 0.5
xdotool key Down Down
sleep 0.5
xdotool mousemove $((X + 8 + 184)) $((Y + 256 + 28)) click 1

record=$game/standin-game-ran.txt
for _ in $(seq 1 100); do
    grep -qx end "$record" 2>/dev/null && break
    sleep 0.2
done
[ -f "$record" ] || fail "the game was not started"
wineserver -w 2>/dev/null || true

grep -qx "arguments 0" "$record" || fail "the game got arguments: $(cat "$record")"
grep -qx "window-style 0" "$record" || fail "the game was not started hidden: $(cat "$record")"
folder=$(sed -n 's/^folder //p' "$record")
[ "${folder,,}" = "z:${game,,}" ] || fail "the game started in $folder, not the game folder"
for name in Equip97.eqp Equip97.txt Names.txt; do
    [ "$(cat "$game/$name")" = "Zestorer $name" ] || fail "$name is not the campaign's"
done
for name in Gui97.txt Misc.txt Panzer2.dat; do
    [ "$(cat "$game/$name")" = "stock $name" ] || fail "$name is not the stock one"
done
echo "Windows end-to-end check passed: Zestorer installed, the game started hidden in the game" \
     "folder with no arguments. Screenshot of the main window: $screenshot"
