#!/usr/bin/env bash
# Builds everything and runs every test, in rounds so that plain failures show first:
#   1. the formatting of the tracked C++ sources, the normal build (benchmarks built, not run)
#      and its tests; the Debian package, checked and its installed program run;
#   2. the same tests built with clang, AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. the list-file fuzzer, from that same build, for a bounded time;
#   4. the Windows program and its tests, cross-built and run under Wine.
# Set TAVRIN_FUZZ_SECONDS to fuzz for longer (or 0 to skip the fuzzer), TAVRIN_WINDOWS=0 to
# skip the Windows round, TAVRIN_JOBS to build and test with fewer parallel jobs than cores.
set -euo pipefail
cd "$(dirname "$0")/.."
# Started with `env -i` (a bare container, CI) there is no HOME: the Windows libraries' cache,
# Wine and the toolkit's settings all live below it.
HOME=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
export HOME
bash scripts/install-deps.sh

jobs=${TAVRIN_JOBS:-$(nproc)}
fuzz_seconds=${TAVRIN_FUZZ_SECONDS:-60}

# Each round's time, printed at the end (also when a round fails), to see where a run goes.
timings=()
round_name="" round_start=$SECONDS
end_round() {
    if [ -n "$round_name" ]; then
        timings+=("$(printf '%4d s  %s' $((SECONDS - round_start)) "$round_name")")
    fi
    round_name=""
}
round() {
    end_round
    round_name=$1 round_start=$SECONDS
    echo "== $1"
}
print_timings() {
    end_round
    echo "Time per round:"
    printf '  %s\n' "${timings[@]}"
    printf '  %4d s  in all\n' "$SECONDS"
}
scratch=""
trap 'print_timings; [ -z "$scratch" ] || rm -rf "$scratch"' EXIT

# The C++ sources, each ended by a NUL: the tracked ones in a clone; in a tree without its
# repository (a source tarball), every one outside the build and demo folders.
cxx_sources() {
    if command -v git >/dev/null && [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
        git ls-files -z -- '*.cpp' '*.h'
    else
        find . \( -path ./build -o -path ./demo-game -o -path ./.git \) -prune -o \
            -type f \( -name '*.cpp' -o -name '*.h' \) -print0
    fi
}

round "Formatting"
# Every C++ source as clang-format (the repository's .clang-format) would write it.
mapfile -d '' -t sources < <(cxx_sources)
[ ${#sources[@]} -gt 0 ] || { echo "No C++ sources were found to check." >&2; exit 1; }
clang-format --dry-run -Werror "${sources[@]}" ||
    { echo "Format the files above with clang-format -i." >&2; exit 1; }

round "Tests"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS=-Werror -DTAVRIN_BENCHMARKS=ON >/dev/null
cmake --build build/test --parallel "$jobs"
ctest --test-dir build/test --output-on-failure --parallel "$jobs"

round "Debian package"
# The program just built and tested, packed, checked by lintian and the desktop and metainfo
# validators, then unpacked into a fresh folder whose program is run. (scripts/build-deb.sh
# alone makes the release build with Debian's hardening flags.)
package=$(TAVRIN_JOBS=$jobs bash scripts/build-deb.sh --from build/test | tail -n1)
bash scripts/check-deb.sh "$package" build/test/tools/standin-game/PG2UK102G.exe

round "Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# One clang build serves this round and the fuzzer's: the fuzzer needs clang, and instruments
# the same logic with the same sanitizers, so a second build would compile it all again.
cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-Werror -DTAVRIN_SANITIZE=ON \
    -DTAVRIN_FUZZ=ON >/dev/null
cmake --build build/clang --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/clang --output-on-failure --parallel "$jobs"

if [ "$fuzz_seconds" -gt 0 ]; then
    round "List-file and game-file fuzzers, ${fuzz_seconds} s each"
    # New inputs go to build/fuzz/corpus; fuzz/corpus holds the seeds and is only read.
    mkdir -p build/fuzz/corpus build/fuzz/artifacts
    # Each input writes and replaces a few small files: keep them in memory when possible.
    scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/tavrin-fuzz.XXXXXX")
    if ! TMPDIR="$scratch" build/clang/fuzz/fuzz_listfile \
        -max_total_time="$fuzz_seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -dict=fuzz/listfile.dict -artifact_prefix=build/fuzz/artifacts/ -print_final_stats=1 \
        build/fuzz/corpus fuzz/corpus; then
        echo "The fuzzer found a list file that is mishandled: see build/fuzz/artifacts/." >&2
        echo "Replay it with build/clang/fuzz/fuzz_listfile FILE, fix it and keep it as a case" >&2
        echo "in tests/registry/FuzzRegressionTest.cpp." >&2
        exit 1
    fi
    # The readers of the game's files touch no file, so they need no scratch folder. An input
    # picks a file and a stretch to write over it (see fuzz/GameFilesFuzzer.cpp).
    mkdir -p build/fuzz/gamefiles-corpus
    if ! build/clang/fuzz/fuzz_gamefiles \
        -max_total_time="$fuzz_seconds" -max_len=40000 -timeout=10 -rss_limit_mb=2048 \
        -dict=fuzz/gamefiles.dict -artifact_prefix=build/fuzz/artifacts/gamefiles- \
        -print_final_stats=1 \
        build/fuzz/gamefiles-corpus fuzz/gamefiles-corpus; then
        echo "The fuzzer found a game file that is mishandled: see build/fuzz/artifacts/." >&2
        echo "Replay it with build/clang/fuzz/fuzz_gamefiles FILE, fix it and keep it as a" >&2
        echo "case in tests/gamefiles/." >&2
        exit 1
    fi
fi
if [ "${TAVRIN_WINDOWS:-1}" != 0 ]; then
    round "Windows program and its tests under Wine"
    bash scripts/windows/test-round.sh
fi
echo "All tests passed."
