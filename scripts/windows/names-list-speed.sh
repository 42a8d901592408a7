#!/usr/bin/env bash
# The Windows build under Wine beside the Linux build, measured in the same round: the names
# list's fill of 10,000 titles (the median of five repetitions of each), and the start to the
# main window from exec on 1,000,000 campaigns (TAVRIN_START_CAMPAIGNS; the median of five
# turns of each). Fails when the Windows build takes more than twice as long at either.
# Expects $root and $qt.
set -euo pipefail
# shellcheck source=wine-env.sh
source "$root/scripts/windows/wine-env.sh"
cross=$root/build/windows/cross
linux=$root/build/test
# The Linux build as the first round of scripts/test.sh makes it (only the benchmarks used here
# are built).
cmake -S "$root" -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS=-Werror -DTAVRIN_BENCHMARKS=ON >/dev/null
cmake --build "$linux" --parallel "${TAVRIN_JOBS:-$(nproc)}" --target bench_nameslist >/dev/null

arguments=(--benchmark_filter='^fillNamesListIntoSortedListView/10000/'
           --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
           --benchmark_format=csv)
# The real time of the median row, in milliseconds.
median() { awk -F, '$1 ~ /_median"?$/ { print $3 }' "$1"; }
logs=$root/build/windows/test-logs
QT_QPA_PLATFORM=offscreen "$linux/bench/bench_nameslist" "${arguments[@]}" \
    >"$logs/bench-linux.csv" 2>"$logs/bench-linux.log"
(cd "$cross" && WINEQT_QPA_PLATFORM=offscreen \
    WINEQT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\dejavu' \
    wine_on_own_display bench_nameslist.exe "${arguments[@]}") \
    >"$logs/bench-windows.csv" 2>"$logs/bench-windows.log"
linux_ms=$(median "$logs/bench-linux.csv")
windows_ms=$(median "$logs/bench-windows.csv")
[ -n "$linux_ms" ] && [ -n "$windows_ms" ] || {
    echo "The names-list benchmark did not report (logs in $logs/bench-*)." >&2
    exit 1
}
fill_holds=true
awk -v w="$windows_ms" -v l="$linux_ms" 'BEGIN {
    ratio = w / l
    printf "Names-list fill of 10,000 titles: Windows build under Wine %.2f ms, Linux build %.2f ms, ratio %.2f (at most 2)\n", w, l, ratio
    exit ratio <= 2 ? 0 : 1
}' || fill_holds=false

# The start to the main window, Windows build under Wine beside the Linux build, each timed
# from its exec to its end (the program ends once the main window is painted), in turns on
# the same game folder, after one untimed turn of each. Wine's own start (its server's too)
# and the toolkit's are in the figure, as a player meets them.
cmake --build "$linux" --parallel "${TAVRIN_JOBS:-$(nproc)}" --target bench_startup_program \
    >/dev/null
cmake --build "$cross" --parallel "${TAVRIN_JOBS:-$(nproc)}" --target bench_startup_program \
    >/dev/null
folder=$root/build/windows/start-speed
rm -rf "$folder"
mkdir -p "$folder/SSI"
for name in Equip97.eqp Equip97.txt Gui97.txt Misc.txt Panzer2.dat Names.txt; do
    head -c 65536 /dev/zero | tr '\0' s >"$folder/SSI/$name"
    cp "$folder/SSI/$name" "$folder/$name"
done
cp "$cross/PG2UK102G.exe" "$folder/"
campaigns=${TAVRIN_START_CAMPAIGNS:-1000000}
awk -v n="$campaigns" 'BEGIN {
    ORS = "\r\n"
    print "\"" (2 + 10 * n) "\""
    for (c = 0; c < n; ++c) {
        print "\"Campaign number " c ", 1944\""
        for (f = 0; f < 9; ++f)
            print (f < 4 ? "\"C:\\Games\\Panzer General II\\Campaign" c "\\File" f ".txt\"" : "\"\"")
    }
    print "\"\""
}' >"$folder/Tavrin.txt"
# Milliseconds from exec to the end of one start, which must end cleanly.
# With --empty-window, the same build shows an empty window instead: its own start alone.
start_linux() {
    local started
    started=$(date +%s%N)
    (cd "$folder" && QT_QPA_PLATFORM=offscreen "$linux/bench/bench_startup_program" "$@") \
        >>"$logs/start-linux.log" 2>&1 || return 1
    echo $(( ($(date +%s%N) - started) / 1000000 ))
}
start_windows() {
    local started
    started=$(date +%s%N)
    (cd "$folder" && WINEQT_QPA_PLATFORM=offscreen \
        WINEQT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\dejavu' \
        timeout --kill-after=30 600 wine "$cross/bench_startup_program.exe" "$@") \
        >>"$logs/start-windows.log" 2>&1 || return 1
    echo $(( ($(date +%s%N) - started) / 1000000 ))
}
# Each turn: the Linux build; the Windows build with Wine's server started by it, as a
# player's first Windows program does; and again with that server still running, as for any
# program after the first; then each build's empty window, with the server still running,
# which tells Wine's and the toolkit's own start from the start's work.
linux_times=() cold_times=() warm_times=() linux_empty_times=() windows_empty_times=()
for turn in 0 1 2 3 4 5; do
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    if ! linux_ms=$(start_linux) || ! cold_ms=$(start_windows) ||
        ! warm_ms=$(wineserver -p 60 2>/dev/null; start_windows) ||
        ! linux_empty_ms=$(start_linux --empty-window) ||
        ! windows_empty_ms=$(start_windows --empty-window); then
        echo "A start did not end cleanly (logs in $logs/start-*)." >&2
        exit 1
    fi
    [ "$turn" -eq 0 ] && continue # warms the caches and Wine's prefix
    linux_times+=("$linux_ms") cold_times+=("$cold_ms") warm_times+=("$warm_ms")
    linux_empty_times+=("$linux_empty_ms") windows_empty_times+=("$windows_empty_ms")
done
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
median_of() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
awk -v l="$(median_of "${linux_times[@]}")" -v c="$(median_of "${cold_times[@]}")" \
    -v w="$(median_of "${warm_times[@]}")" -v n="$campaigns" \
    -v le="$(median_of "${linux_empty_times[@]}")" \
    -v we="$(median_of "${windows_empty_times[@]}")" 'BEGIN {
    printf "Start to the main window on %d campaigns, from exec: Linux build %d ms\n", n, l
    printf "  Windows build under Wine, its server started by it: %d ms, ratio %.2f (aim 1.15, %s)\n", c, c / l, c / l <= 1.15 ? "holds" : "missed"
    printf "  Windows build under Wine, its server running: %d ms, ratio %.2f (aim 1.06, %s; fails past 2)\n", w, w / l, w / l <= 1.06 ? "holds" : "missed"
    printf "  An empty window of each build, from exec: Windows build under Wine %d ms, Linux build %d ms\n", we, le
    work = (w - we) / (l - le)
    printf "  The start'"'"'s own work (each build'"'"'s empty window taken off): ratio %.2f (aim 1.06, %s)\n", work, work <= 1.06 ? "holds" : "missed"
    exit w / l <= 2 ? 0 : 1
}' && $fill_holds
