#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# ./run.sh [ARGS]: on Debian 12, installs what is missing, builds the app (release) and
# starts it with ARGS, e.g. ./run.sh --locale es_ES, or ./run.sh --script tests/scenarios/home_quit.txt
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

"$here/scripts/install-deps.sh" >&2

build="$here/build/release"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" --preset release -DPASOAPASO_TESTS=OFF -DPASOAPASO_BENCH=OFF >&2
fi
cmake --build "$build" --target pasoapaso -j "${PASOAPASO_JOBS:-$(nproc)}" >&2
exec "$build/src/pasoapaso" "$@"
