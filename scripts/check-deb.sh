#!/usr/bin/env bash
# Unpacks the Debian package into a fresh folder and runs the program installed there: its
# --version, then one --add of a campaign folder into a demo game folder.
#   check-deb.sh PACKAGE STAND_IN_GAME
set -euo pipefail
package=$1
standin=$2
root=$(mktemp -d)
program_pid=""
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT

dpkg-deb -x "$package" "$root/installed"
tavrin=$root/installed/usr/bin/tavrin
# As on a machine without a screen: the version needs none.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tavrin" --version)
expected="tavrin $(dpkg-deb -f "$package" Version)"
[ "$version" = "$expected" ] ||
    { echo "The installed program says \"$version\", not \"$expected\"." >&2; exit 1; }

bash "$(dirname "$0")/make-demo-game.sh" "$root/game" "$standin" >/dev/null
mkdir -p "$root/downloads/Blitzkrieg"
for name in Equip97.eqp Equip97.txt Names.txt; do
    echo "Blitzkrieg $name" >"$root/downloads/Blitzkrieg/$name"
done
# The add ends by telling its outcome in a message, which nobody answers here: wait for the
# campaign's record in the list file, then end the program.
(cd "$root/game" && exec env QT_QPA_PLATFORM=offscreen "$tavrin" --add "$root/downloads/Blitzkrieg") \
    >"$root/program.log" 2>&1 &
program_pid=$!
for _ in $(seq 600); do
    grep -q '^"Blitzkrieg"' "$root/game/Tavrin.txt" 2>/dev/null && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if ! grep -q '^"Blitzkrieg"' "$root/game/Tavrin.txt"; then
    echo "The installed program did not add the campaign:" >&2
    cat "$root/program.log" >&2
    exit 1
fi
[ -f "$root/game/Campaigns/Blitzkrieg/Equip97.eqp" ] ||
    { echo "The added campaign's files are not in Campaigns/Blitzkrieg." >&2; exit 1; }
echo "The installed program ran: $version, and added a campaign."
