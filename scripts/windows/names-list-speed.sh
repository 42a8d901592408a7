#!/usr/bin/env bash
# The names list's fill of 10,000 titles, the Windows build under Wine beside the Linux build,
# measured in the same round: the median of five repetitions of each. Fails when the Windows
# build takes more than twice as long. Expects $root and $qt.
set -euo pipefail
# shellcheck source=wine-env.sh
source "$root/scripts/windows/wine-env.sh"
cross=$root/build/windows/cross
linux=$root/build/test
# The Linux build as the first round of scripts/test.sh makes it (only this benchmark is built).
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
awk -v w="$windows_ms" -v l="$linux_ms" 'BEGIN {
    ratio = w / l
    printf "Names-list fill of 10,000 titles: Windows build under Wine %.2f ms, Linux build %.2f ms, ratio %.2f (at most 2)\n", w, l, ratio
    exit ratio <= 2 ? 0 : 1
}'
