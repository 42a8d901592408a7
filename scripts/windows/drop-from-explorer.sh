#!/usr/bin/env bash
# A real drag and drop under Wine, as a player makes one: downloads dragged by the mouse (xdotool)
# from Wine's own file browser (explorer.exe, whose folder view starts the drag with OLE's
# DoDragDrop) onto Tavrin's main window, in a Wine prefix of its own under a window manager.
# Two downloads one after the other (campaign folders, which Tavrin adds as it adds an archive):
# each is on the list afterwards, its message takes the Return key, and the second drag works, so
# neither the drag's source nor Tavrin was held by the first drop.
# Runs inside its own X display (xvfb-run); expects $root, $qt, and the Wine environment.
# Usage: drop-from-explorer.sh ZIP STAND_IN_GAME SCREENSHOT
set -euo pipefail
zip=$1
standin=$2
screenshot=$3

drop=$root/build/windows/drop
rm -rf "$drop"
mkdir -p "$drop/home"
export HOME=$drop/home WINEPREFIX=$drop/prefix
unset XDG_CONFIG_HOME XDG_DATA_HOME
game=$drop/game
bash "$root/scripts/make-demo-game.sh" "$game" "$standin" "Z:${game//\//\\}" >/dev/null
(cd "$game" && unzip -q "$zip")
for title in "Fall Gelb" "Fall Rot"; do
    mkdir -p "$drop/downloads/$title/Set"
    for name in Equip97.eqp Equip97.txt Names.txt; do
        echo "$title $name" >"$drop/downloads/$title/Set/$name"
    done
done

openbox >/dev/null 2>&1 &
manager=$!
wineboot -i >/dev/null 2>&1
wineserver -w 2>/dev/null || true

fail() {
    echo "Windows drop check failed: $*" >&2
    import -window root "$screenshot" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    kill "$manager" 2>/dev/null || true
    exit 1
}
trap 'fail "the command on line $LINENO of drop-from-explorer.sh failed"' ERR

# xdotool matches names without case, and Wine names the caption-less splash "tavrin".
windows_named() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = "$1" ] && echo "$id"
    done
    return 0
}
wait_for_windows() {
    for _ in $(seq 1 150); do
        [ "$(windows_named "$1" | wc -l)" -eq "$2" ] && return 0
        sleep 0.2
    done
    return 1
}
# The window's top left corner and size, as xdotool gives them: "X Y WIDTH HEIGHT".
geometry() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '{v[$1]=$2} END {print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]}'
}
listed() { tr -d '\r' <"$game/Tavrin.txt" | grep -cx "\"$1\"" || true; }

# Started apart from this shell, which would report their end by the kill below.
( (cd "$game" && WINEPATH= exec wine 'Tavrin\tavrin.exe' >"$drop/tavrin.log" 2>&1) & )
wait_for_windows Tavrin 1 || fail "Tavrin's main window was not shown"
main=$(windows_named Tavrin)
( (cd "$drop" && exec wine explorer "/root,Z:${drop//\//\\}\\downloads" >"$drop/explorer.log" 2>&1) & )
wait_for_windows downloads 1 || fail "Wine's file browser did not show the downloads folder"
browser=$(windows_named downloads)
# Apart, so that the drag crosses from one to the other.
xdotool windowmove "$browser" 0 0 windowmove "$main" 700 200
sleep 1

# Drags the folder view's row (0 the first) onto the main window's middle, in small steps as a
# hand moves, and lets go.
drag_row_onto_main() {
    local bx by mx my mw mh x y
    read -r bx by _ _ < <(geometry "$browser")
    read -r mx my mw mh < <(geometry "$main")
    # The folder view lies right of the tree; its rows, below the column titles, are 16 high.
    x=$((bx + 200)) y=$((by + 65 + 16 * $1))
    xdotool mousemove "$x" "$y" sleep 0.3 mousedown 1 sleep 0.3
    for step in $(seq 1 12); do
        xdotool mousemove $((x + (mx + mw / 2 - x) * step / 12)) \
            $((y + (my + mh / 2 - y) * step / 12)) sleep 0.1
    done
    xdotool sleep 0.5 mouseup 1
}

for row in 0 1; do
    title=$([ "$row" -eq 0 ] && echo "Fall Gelb" || echo "Fall Rot")
    drag_row_onto_main "$row"
    for _ in $(seq 1 150); do
        [ "$(listed "$title")" -eq 1 ] && break
        sleep 0.2
    done
    [ "$(listed "$title")" -eq 1 ] || fail "$title was not added by its drop"
    # The message that says so, over the main window, and Return takes it away.
    wait_for_windows Tavrin 2 || fail "$title: no message said it was added"
    [ "$row" -eq 0 ] && import -window root "$screenshot"
    xdotool key --delay 150 Return
    wait_for_windows Tavrin 1 || fail "$title: its message did not take the Return key"
done

wineserver -k 2>/dev/null || true
kill "$manager" 2>/dev/null || true
echo "Windows drop check passed: two downloads dragged from Wine's file browser onto the main" \
    "window were added, one after the other. Screenshot: $screenshot"
