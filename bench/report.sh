#!/usr/bin/env bash
# Runs every benchmark, each repetition's baseline in the same run, and prints the medians of
# the repetitions as one markdown table, with the aim each figure is held to and whether it
# holds. With --readme it also puts the table into bench/README.md, in place of the one there.
#   bash bench/report.sh [--readme] [build folder]    (default build/bench, configured if missing)
# TAVRIN_BENCH_REPETITIONS sets the repetitions (5 by default, at least 5 for the table).
set -euo pipefail
cd "$(dirname "$0")/.."
readme=false
if [ "${1:-}" = --readme ]; then
    readme=true
    shift
fi
build=${1:-build/bench}
repetitions=${TAVRIN_BENCH_REPETITIONS:-5}
jobs=${TAVRIN_JOBS:-4}

if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_BENCHMARKS=ON >/dev/null
fi
cmake --build "$build" --parallel "$jobs" >/dev/null

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for bench in listfile startup memory edits nameslist install download gamefiles; do
    "$build/bench/bench_$bench" --benchmark_repetitions="$repetitions" \
        --benchmark_report_aggregates_only=true --benchmark_format=json \
        --benchmark_out="$results/$bench.json" --benchmark_out_format=json >/dev/null
done

python3 - "$results" "$repetitions" >"$results/table.md" <<'PYTHON'
import json, pathlib, re, sys

folder, repetitions = pathlib.Path(sys.argv[1]), sys.argv[2]

# The aims, by benchmark name: what each figure must stay within.
aims = {
    "readAndRewriteListFile": ("ratio <= 1.15", lambda r: r.get("ratio", 99) <= 1.15),
    "startupProgramToMainWindow/100000": (
        "<= 450 ms, ratio <= 15", lambda r: r["ms"] <= 450 and r.get("ratio", 99) <= 15),
    "startupProgramToMainWindow/300000": ("peak <= 250 MB", lambda r: r["peak_MB"] <= 250),
    "startupProgramToMainWindow/1000000": (
        "<= 1200 ms, peak <= 320 MB", lambda r: r["ms"] <= 1200 and r["peak_MB"] <= 320),
    "startAfterPlaying/withNote/100000": ("ratio <= 1.1", lambda r: r.get("ratio", 99) <= 1.1),
    "startAfterPlaying/withNote/1000000": ("ratio <= 1.1", lambda r: r.get("ratio", 99) <= 1.1),
    "startWithLargeFileInstalled": (
        "peak < baseline peak + 64 MB",
        lambda r: r["peak_MB"] < r["baseline_peak_MB"] + 64),
    "readListFileShape/shape:1/MiB:800": (
        "<= 3 bytes per file byte", lambda r: r["per_file_byte"] <= 3),
    "readListFileShape/shape:2/MiB:256": (
        "<= 12 bytes per file byte", lambda r: r["per_file_byte"] <= 12),
    "readListFileShape/shape:3/MiB:256": (
        "<= 12 bytes per file byte", lambda r: r["per_file_byte"] <= 12),
    "readListFileShape/shape:4/MiB:256": (
        "<= 12 bytes per file byte", lambda r: r["per_file_byte"] <= 12),
    "registerOneCampaign": ("<= 300 ms", lambda r: r["ms"] <= 300),
    "renameReviewedCampaign": ("<= 300 ms", lambda r: r["ms"] <= 300),
    "fillNamesListIntoSortedListView/100000": ("ratio <= 1.3", lambda r: r.get("ratio", 99) <= 1.3),
    "addFromDownload/1": ("ratio <= 1.3", lambda r: r.get("ratio", 99) <= 1.3),
    "addFromDownload/100000": ("ratio <= 1.3", lambda r: r.get("ratio", 99) <= 1.3),
    "reportOnCampaign/min_time:1.000": ("<= 20 ms", lambda r: r["ms"] <= 20),
}
# Each install row: at most 1.2 times the plain copy, and at most 16 MB more memory than it.
for state in ("nine2MBFilesTargetsAbsent", "nine2MBFilesSameFilesPresent",
              "one200MBFileSameFilePresent"):
    aims[f"install/{state}"] = (
        "ratio <= 1.2, peak <= baseline peak + 16 MB",
        lambda r: r.get("ratio", 99) <= 1.2 and r["peak_MB"] <= r["baseline_peak_MB"] + 16)
shapes = {"1": "titles and paths", "2": "one-letter items, true count", "3": "one huge item",
          "4": "empty items past a huge count"}

def figure(value):
    return f"{value:,.0f}" if value >= 100 else f"{value:.3g}"

print(f"| Benchmark | Median | Baseline | Ratio | Peak MB | Other | Aim | Holds |")
print(f"|---|---|---|---|---|---|---|---|")
for name in ["listfile", "startup", "memory", "edits", "nameslist", "install", "download",
             "gamefiles"]:
    data = json.loads((folder / f"{name}.json").read_text())
    for run in data["benchmarks"]:
        if run.get("aggregate_name") != "median":
            continue
        key = re.sub(r"/(manual_time|iterations:\d+|min_time:[0-9.]+)", "", run["run_name"])
        ms = run["real_time"] * {"ms": 1, "us": 1e-3, "ns": 1e-6, "s": 1e3}[run["time_unit"]]
        row = {"ms": ms, **{k: v for k, v in run.items() if isinstance(v, (int, float))}}
        label = key
        if key.startswith("readListFileShape"):
            shape = key.split("shape:")[1].split("/")[0]
            label = f"{key} ({shapes[shape]})"
        other = []
        for counter in ("baseline_peak_MB", "file_MB", "per_file_byte", "baseline_MB"):
            if counter in run:
                other.append(f"{counter} {figure(run[counter])}")
        aim, check = aims.get(key, ("", None))
        holds = "" if check is None else ("yes" if check(row) else "**no**")
        baseline = figure(run["baseline_ms"]) + " ms" if "baseline_ms" in run else ""
        ratio = figure(run["ratio"]) if "ratio" in run else ""
        peak = figure(run["peak_MB"]) if "peak_MB" in run else ""
        time = "" if key.startswith("readListFileShape") or key.startswith("baselineProgram") \
            else figure(ms) + " ms"
        print(f"| {label} | {time} | {baseline} | {ratio} | {peak} | {', '.join(other)} "
              f"| {aim} | {holds} |")
print()
print(f"Medians of {repetitions} repetitions. A row with a baseline ran in turns with it, each "
      f"ratio the job's time over the baseline's in the same repetition; the rows of "
      f"bench_edits are held to times of their own.")
PYTHON
cat "$results/table.md"
if $readme; then
    # Everything from the table's first line on is the table of the last run.
    python3 - "$results/table.md" bench/README.md <<'PYTHON'
import pathlib, sys
table, readme = pathlib.Path(sys.argv[1]).read_text(), pathlib.Path(sys.argv[2])
text = readme.read_text()
start = text.index("| Benchmark |")
readme.write_text(text[:start] + table)
PYTHON
fi
