#!/usr/bin/env bash
# The Windows round of the tests: builds the Windows program, its tests and the stand-in game
# (scripts/build-windows.sh), runs every test executable under Wine, each on an X display of its
# own, then checks the packed program end to end.
set -uo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
bash scripts/build-windows.sh || exit 1
built=$SECONDS
qt=$(cat build/windows/toolkit-prefix.txt) # the toolkit the build just used, built once
export root qt
# shellcheck source=wine-env.sh
source scripts/windows/wine-env.sh
cross=$root/build/windows/cross
logs=$root/build/windows/test-logs
rm -rf "$logs"
mkdir -p "$logs"

[ -f "$WINEPREFIX/system.reg" ] || { wineboot -i >/dev/null 2>&1; wineserver -w; }

failed=()
passed=0 failures=0 skipped=0
tests=("$cross"/tst_*.exe)
for index in "${!tests[@]}"; do
    exe=${tests[$index]}
    name=$(basename "$exe" .exe)
    start=$(date +%s%N)
    # The offscreen platform reads its fonts from one folder, as a system without fonts would.
    (cd "$cross" && WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\dejavu' \
        wine_on_own_display "$exe") \
        >"$logs/$name.log" 2>&1
    status=$?
    milliseconds=$(( ($(date +%s%N) - start) / 1000000 ))
    read -r p f s < <(awk '/^Totals:/ {p += $2; f += $4; s += $6} END {print p+0, f+0, s+0}' \
                          "$logs/$name.log")
    passed=$((passed + p)) failures=$((failures + f)) skipped=$((skipped + s))
    verdict=Passed
    if [ $status -ne 0 ] || [ "$f" -ne 0 ] || [ "$p" -eq 0 ]; then
        verdict="***Failed"
        failed+=("$name")
        grep -E -A4 '^FAIL!' "$logs/$name.log" >&2
    fi
    printf '%d/%d Test #%d: %-20s %s  %d.%02d sec (%d passed, %d skipped)\n' \
        $((index + 1)) ${#tests[@]} $((index + 1)) "$name" "$verdict" \
        $((milliseconds / 1000)) $((milliseconds % 1000 / 10)) "$p" "$s"
done
# On the Windows platform itself, not the offscreen one, each in a process of its own: the
# toolkit's own fonts as that platform gives them, a message shown before any window, and the
# removal question laid out in those fonts.
for class in FontsTest EarlyMessageFontTest RemovalQuestionTest; do
    if ! (cd "$cross" && wine_on_own_display tst_screens.exe "$class") >"$logs/$class.log" 2>&1 ||
        ! grep -q '^Totals: [1-9][0-9]* passed, 0 failed' "$logs/$class.log"; then
        grep -E -A4 '^FAIL!' "$logs/$class.log" >&2
        failed+=("tst_screens $class on the Windows platform")
    fi
done
# The splash's waits with real windows of the system, where Wine's own handling of them shows.
if ! (cd "$cross" && wine_on_own_display tst_screens.exe SplashTimingTest) >"$logs/splash.log" 2>&1; then
    grep -E -A4 '^FAIL!' "$logs/splash.log" >&2
    failed+=("tst_screens SplashTimingTest on the Windows platform")
fi
# The Windows program under Wine and the Linux program keep each other out of one game folder:
# the Linux build's test starts the Windows build's claim helper. Only where the Linux build is.
linux_tests=$root/build/test/tests/gamefolder/tst_gamefolder
if [ -x "$linux_tests" ]; then
    if ! TAVRIN_WINDOWS_CLAIM_HELPER=$cross/claim_helper.exe timeout 600 xvfb-run -a \
            "$linux_tests" GameFolderClaimTest theWindowsAndTheLinuxProgramKeepEachOtherOut \
            >"$logs/locks-across-builds.log" 2>&1 ||
        ! grep -q '^Totals: [1-9][0-9]* passed, 0 failed, 0 skipped' "$logs/locks-across-builds.log"; then
        grep -E -A4 '^(FAIL!|SKIP)' "$logs/locks-across-builds.log" >&2
        failed+=("the lock of the Windows program against the Linux program's")
    fi
fi
# The names list's fill on Windows costs about what it costs on Linux.
if ! bash scripts/windows/names-list-speed.sh; then
    failed+=("the names-list fill of the Windows build within twice the Linux build's")
fi
# With a window manager, as on a desktop: the keyboard goes to each window as it opens, and the
# pages stand apart by the frames drawn, at 96 dpi and at 144 dpi (a scale of 1.5).
for scale in 1 1.5; do
    if ! (cd "$cross" && WINEQT_SCALE_FACTOR=$scale wine_with_window_manager tst_screens.exe \
              FocusTest PlacementTest) >"$logs/window-manager-$scale.log" 2>&1 ||
        [ "$(grep -c '^Totals: [1-9][0-9]* passed, 0 failed' "$logs/window-manager-$scale.log")" -ne 2 ]; then
        grep -E -A4 '^FAIL!' "$logs/window-manager-$scale.log" >&2
        failed+=("tst_screens FocusTest PlacementTest with a window manager at scale $scale")
    fi
done
grep -h '^SKIP' "$logs"/*.log | sed 's/^SKIP *: /    skipped under Wine: /'
tested=$SECONDS
total=$(( ${#tests[@]} + 7 ))
echo "$(( (total - ${#failed[@]}) * 100 / total ))% tests passed, ${#failed[@]} tests failed" \
     "out of $total ($passed test functions passed, $failures failed, $skipped skipped)"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed under Wine: ${failed[*]} (logs in $logs)" >&2
    exit 1
fi

version=$(cat "$cross/tavrin-version.txt")
xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/windows/end-to-end.sh \
    "$root/build/windows/Tavrin-$version-windows-x64.zip" "$cross/PG2UK102G.exe" \
    "$root/build/windows/main-window.png" || exit 1
xvfb-run -a -s "-screen 0 1280x800x24" bash scripts/windows/drop-from-explorer.sh \
    "$root/build/windows/Tavrin-$version-windows-x64.zip" "$cross/PG2UK102G.exe" \
    "$root/build/windows/drop.png" || exit 1
echo "Windows round: $built s to build, $((tested - built)) s of tests under Wine," \
     "$((SECONDS - tested)) s end to end"
