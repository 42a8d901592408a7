#!/usr/bin/env bash
# The Windows program as a user gets it, driven by keyboard and window names only, under a window
# manager (openbox), in a Wine prefix of its own whose desktop folder lies in build/: the zip's
# Tavrin\ folder dropped into a fresh demo game folder (with the Windows stand-in game as
# PG2UK102G.exe), then
#   1. tavrin started from the game folder: "Zestorer" picked and started;
#   2. tavrin started from its own folder: a shortcut made for "Adler, 1940", then Exit;
#   3. the shortcut opened as Windows opens it;
#   4. the desktop entry that Wine's menu builder writes for the shortcut, launched as a desktop
#      launches it (gio launch).
# Each start of the game is checked in the stand-in's record.
# Runs inside its own X display (xvfb-run); expects $root, $qt, and the Wine environment.
# Usage: end-to-end.sh ZIP STAND_IN_GAME SCREENSHOT
set -euo pipefail
zip=$1
standin=$2
screenshot=$3

e2e=$root/build/windows/end-to-end
rm -rf "$e2e"
mkdir -p "$e2e/home/Desktop"
# Wine links the prefix's desktop folder to $HOME/Desktop, and the menu builder writes there.
export HOME=$e2e/home WINEPREFIX=$e2e/prefix
unset XDG_CONFIG_HOME XDG_DATA_HOME
game=$e2e/game
bash "$root/scripts/make-demo-game.sh" "$game" "$standin" "Z:${game//\//\\}" >/dev/null
(cd "$game" && unzip -q "$zip")
record=$game/standin-game-ran.txt
log=$e2e/tavrin.log

openbox >/dev/null 2>&1 &
manager=$!
wineboot -i >/dev/null 2>&1
wineserver -w 2>/dev/null || true

fail() {
    echo "Windows end-to-end check failed: $*" >&2
    wineserver -k 2>/dev/null || true
    kill "$manager" 2>/dev/null || true
    exit 1
}
# A command of the steps below that fails without a check of its own still says where the
# check stopped (bash runs no ERR trap for one that fails inside the helper functions).
trap 'fail "the command on line $LINENO of end-to-end.sh failed"' ERR

[ -f "$game/Tavrin/tavrin.exe" ] && [ -f "$game/Tavrin/README.txt" ] ||
    fail "the zip does not hold Tavrin\\tavrin.exe and Tavrin\\README.txt"
[ "$(cd "$game" && ls | grep -ci '\.dll$' || true)" -eq 0 ] ||
    fail "the zip put files among the game's"

# The licences travel with the program.
for licence in LICENSE.txt licences/Qt-copyright.txt licences/LGPL-3.0.txt licences/GPL-3.0.txt \
               licences/MinGW-GCC-runtime-copyright.txt licences/MinGW-w64-copyright.txt \
               licences/libarchive-copyright.txt licences/zlib-copyright.txt \
               licences/Jessen-Mittel14.LICENSE.txt licences/DancingScript-Regular.LICENSE.txt \
               licences/texgyrepagella-regular.LICENSE.txt; do
    [ -s "$game/Tavrin/$licence" ] || fail "the zip holds no Tavrin\\$licence"
done

# xdotool matches names without case, and Wine names the caption-less splash "tavrin": the
# visible windows named exactly "Tavrin" (the main window and the messages).
windows_named_tavrin() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Tavrin$' 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = "Tavrin" ] && echo "$id"
    done
    return 0
}
# Waits for a window named "Tavrin" other than the given ones to be shown and to hold the
# keyboard, and prints it. The window manager may still name an ended copy's window as the
# active one, and X gives its number to a new window, even one made but not yet shown.
wait_for_active_tavrin() {
    local id
    for _ in $(seq 1 300); do
        id=$(xdotool getactivewindow 2>/dev/null || true)
        if [ -n "$id" ] && windows_named_tavrin | grep -qx "$id" &&
            ! printf '%s\n' "$@" | grep -qx "$id"; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    return 1
}
keys() { sleep 0.5; xdotool key --delay 150 "$@"; }
starts() {
    if [ -f "$record" ]; then grep -cx end "$record" || true; else echo 0; fi
}
wait_for_start() {
    for _ in $(seq 1 150); do
        [ "$(starts)" -ge "$1" ] && return 0
        sleep 0.2
    done
    fail "$2: the game was not started"
}
# The files of one campaign in the game folder, the others the stock ones.
check_installed() {
    local campaign=$1 name
    shift
    for name in Equip97.eqp Equip97.txt Gui97.txt Misc.txt Panzer2.dat Names.txt; do
        if printf '%s\n' "$@" | grep -qx "$name"; then
            [ "$(cat "$game/$name")" = "$campaign $name" ] || fail "$name is not $campaign's"
        else
            [ "$(cat "$game/$name")" = "stock $name" ] || fail "$name is not the stock one"
        fi
    done
}
last_start() { awk '/^folder /{f=$0} /^window-style /{w=$0} /^arguments /{a=$0} END {print f; print a; print w}' "$record"; }
check_last_start() {
    local folder
    folder=$(last_start | sed -n 's/^folder //p')
    [ "${folder,,}" = "z:${game,,}" ] || fail "$1: the game started in $folder, not the game folder"
    last_start | grep -qx "arguments 0" || fail "$1: the game got arguments"
    last_start | grep -qx "window-style 0" || fail "$1: the game was not started hidden"
}

# 1. From the game folder; only the zip's own libraries may be found.
(cd "$game" && WINEPATH= wine 'Tavrin\tavrin.exe' >"$log" 2>&1) &
main=$(wait_for_active_tavrin) || fail "from the game folder: the main window did not take the keyboard"
import -window root "$screenshot"
# The names list holds the empty entry, "Adler, 1940" and "Zestorer", and has the keyboard; Tab
# goes on to the start button.
keys Home Down Down Tab space
wait_for_start 1 "from the game folder"
check_last_start "from the game folder"
check_installed Zestorer Equip97.eqp Equip97.txt Names.txt
wineserver -w 2>/dev/null || true
if grep -E 'SetProcessDpiAwarenessContext|fromWinHICON|EnableNonClientDpiScaling' "$log"; then
    fail "the toolkit warned at the start"
fi

# 2. From its own folder: the game folder is the one above. Each setup page takes the keyboard as
# it opens, and its buttons are pressed by Space or Return: instructions (the list's second
# control after it), "Setup Campaign" (its first after the text), "Equipment files" (the folder
# page's second after its folder list), then Back (before the file list, where the equipment
# files page opens) to the main window. Then a shortcut for "Adler, 1940" by the names list's
# menu key, its message closed, and Exit (the third control after the list).
(cd "$game/Tavrin" && WINEPATH= wine tavrin.exe >>"$log" 2>&1) &
main=$(wait_for_active_tavrin) || fail "from its own folder: the main window did not take the keyboard"
focused_name() { xdotool getwindowfocus getwindowname 2>/dev/null || true; }
wait_for_focus() {
    for _ in $(seq 1 50); do
        [ "$(focused_name)" = "$1" ] && return 0
        sleep 0.2
    done
    fail "$1 did not take the keyboard as it opened (it went to: $(focused_name))"
}
keys Tab Tab Return
wait_for_focus "Panzer General II"
keys Tab space
wait_for_focus "Panzer General II  (Registering Equipment and other files with Tavrin.txt)"
keys Tab Tab Return
wait_for_focus "Panzer General II Equipment files"
keys shift+Tab space
wait_for_focus "Tavrin"
keys Home Down Menu Down Return
message=$(wait_for_active_tavrin "$main") || fail "no message after making the shortcut"
keys Return
for _ in $(seq 1 50); do
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$main" ] && break
    sleep 0.2
done
keys Tab Tab Tab space
wineserver -w 2>/dev/null || true
[ "$(starts)" -eq 1 ] || fail "from its own folder: the game was started"
link=$(ls "$HOME/Desktop/"*.lnk 2>/dev/null | head -n1 || true)
[ -n "$link" ] || fail "no shortcut on the desktop"
check_installed stock

# 3. The shortcut, opened as Windows opens it.
(cd "$HOME" && WINEPATH= wine start /unix "$link" >>"$log" 2>&1)
wait_for_start 2 "from the shortcut"
check_last_start "from the shortcut"
check_installed Adler Equip97.eqp Equip97.txt Panzer2.dat
wineserver -w 2>/dev/null || true

# 4. The desktop entry that Wine's menu builder writes for a shortcut on the desktop, launched by
# the desktop's own launcher. The builder hands the shortcut's arguments over as one argument.
# It makes entries only for shortcuts it finds in the desktop folder by its Windows path.
WINEDLLOVERRIDES="mscoree,mshtml=" wine winemenubuilder.exe \
    "C:\\users\\$(whoami)\\Desktop\\$(basename "$link")" >>"$log" 2>&1 || true
wineserver -w 2>/dev/null || true
entry=$(ls "$HOME/Desktop/"*.desktop 2>/dev/null | head -n1 || true)
[ -n "$entry" ] || fail "Wine's menu builder wrote no desktop entry for the shortcut"
WINEPATH= gio launch "$entry" >>"$log" 2>&1 || fail "gio could not launch $entry"
wait_for_start 3 "from the menu builder's desktop entry ($(grep '^Exec=' "$entry"))"
check_last_start "from the menu builder's desktop entry"
check_installed Adler Equip97.eqp Equip97.txt Panzer2.dat
wineserver -w 2>/dev/null || true
kill "$manager" 2>/dev/null || true

echo "Windows end-to-end check passed: the Tavrin folder started from the game folder and from" \
     "its own folder, a campaign started by keyboard, by its shortcut and by the desktop entry" \
     "Wine made of it. Screenshot of the main window: $screenshot"
