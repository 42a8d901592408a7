#!/usr/bin/env bash
# Builds the program, makes a demo game folder (demo-game/) and runs the program in it.
# Without a display it runs under Xvfb, saves a screenshot of the main window and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/install-deps.sh

cmake -S . -B build/demo -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/demo --parallel "${TAVRIN_JOBS:-$(nproc)}" --target tavrin standin_game

bash scripts/make-demo-game.sh "$root/demo-game" "$root/build/demo/tools/standin-game/PG2UK102G.exe"
cd "$root/demo-game"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$root/build/demo/src/tavrin"
fi

shot="$root/build/demo/main-window.png"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    "$1" & program=$!
    sleep 8
    import -window root "$2"
    kill $program 2>/dev/null || true
' _ "$root/build/demo/src/tavrin" "$shot"
echo "No display: ran under Xvfb. Screenshot of the main window: $shot"
