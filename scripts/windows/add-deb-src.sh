#!/usr/bin/env bash
# Adds deb-src lines for the mirrors that the machine's apt sources already use, so that
# `apt-get source` can fetch Debian's Qt source. Nothing else is changed.
set -euo pipefail
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
target=/etc/apt/sources.list.d/tavrin-deb-src
shopt -s nullglob
echo "Adding deb-src lines to $target.* for the mirrors already in use, so that" \
     "apt-get source can fetch Debian's sources of the Windows build's libraries." >&2
deb822=(/etc/apt/sources.list.d/*.sources)
if [ ${#deb822[@]} -gt 0 ]; then
    for file in "${deb822[@]}"; do
        [ "$file" = "$target.sources" ] && continue
        sed -n '/^Types:.*\bdeb\b/,/^$/p' "$file" | sed 's/^Types:.*/Types: deb-src/'
        echo
    done | $sudo tee "$target.sources" >/dev/null
else
    grep -h '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        sed 's/^deb /deb-src /' | $sudo tee "$target.list" >/dev/null
fi
$sudo apt-get update -qq
