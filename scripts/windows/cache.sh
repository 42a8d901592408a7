# shellcheck shell=bash
# Sourced by the scripts that build a library for Windows once (cross-qt.sh, cross-libarchive.sh,
# cross-benchmark.sh): where their builds are kept, and the key that tells one build from another.
# shellcheck disable=SC2034 # used by those scripts
# Without HOME (a start under env -i), the user's home folder as the system knows it.
tavrin_cache=${XDG_CACHE_HOME:-${HOME:-~}/.cache}/tavrin
toolchain_file=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/mingw-toolchain.cmake

# Prints the key of a build: the first 12 hex digits of the SHA-256 of the line of source
# versions, each build option on a line of its own, the toolchain file and any further file
# named after "--" (a script that holds build steps of its own). A change of any of them gives
# a new key, so a new folder and a new build; the same inputs always give the same key.
#   cache_key VERSIONS OPTION... [-- FILE...]
cache_key() {
    local versions=$1 options=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        options+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    { echo "$versions"; printf '%s\n' "${options[@]}"; cat "$toolchain_file" "$@"; } |
        sha256sum | cut -c1-12
}

# Prints the folder and succeeds when it holds a finished build (marked by .complete).
print_if_cached() {
    [ -f "$1/.complete" ] && echo "$1"
}

# Unpacks Debian's source packages into the folder, first adding a deb-src line for the mirror
# the machine already uses where there is none.
#   fetch_debian_sources FOLDER PACKAGE...
fetch_debian_sources() {
    local folder=$1
    shift
    # Not grep -q: ending the pipe early would fail apt-get, and the test with it, under pipefail.
    # shellcheck disable=SC2143
    if [ -z "$(apt-get source --print-uris "$1" 2>/dev/null | grep -F .dsc)" ]; then
        bash "$(dirname "${BASH_SOURCE[0]}")/add-deb-src.sh" >&2
    fi
    (cd "$folder" && apt-get source -qq "$@" >&2)
}

# Prints the folder that fetch_debian_sources unpacked a source into, by its name's start.
#   source_folder FOLDER NAME
source_folder() {
    find "$1" -maxdepth 1 -mindepth 1 -type d -name "$2*" | head -n1
}
