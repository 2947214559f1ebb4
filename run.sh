#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# ./run.sh [ARGS]: on Debian 12, installs what is missing, builds the app (release) and
# starts it with ARGS, e.g. ./run.sh --locale es_ES, or ./run.sh --script tests/scenarios/home_quit.txt
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

mapfile -t packages < <(grep -v '^\s*\(#\|$\)' "$here/platform/qt/apt-packages.txt")
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    echo "run.sh: installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update >&2
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >&2
fi

build="$here/build/release"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" --preset release -G Ninja -DPASOAPASO_TESTS=OFF -DPASOAPASO_BENCH=OFF >&2
fi
cmake --build "$build" --target pasoapaso -j "$(nproc)" >&2
exec "$build/src/pasoapaso" "$@"
