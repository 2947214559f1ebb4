#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# ./run.sh [ARGS]: on Debian 12, installs what is missing, builds the app (release) and
# starts it with ARGS, e.g. ./run.sh --locale es_ES, or ./run.sh --script tests/scenarios/home_quit.txt
# ./run.sh --web [PORT]: builds the web app and serves it on localhost (PORT, else 8080).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

"$here/scripts/install-deps.sh" >&2

if [ "${1:-}" = "--web" ]; then
    port="${2:-8080}"
    web="$here/build/wasm"
    if [ ! -f "$web/CMakeCache.txt" ]; then
        (cd "$here" && cmake --preset wasm >&2)
    fi
    # The preset carries the environment emscripten's optimiser needs (NODE_PATH).
    (cd "$here" && cmake --build --preset wasm --target pasoapaso_web_app -j "${PASOAPASO_JOBS:-$(nproc)}" >&2)
    echo "The web app: http://localhost:$port/ (Ctrl+C stops it)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$web/web"
fi

build="$here/build/release"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" --preset release -DPASOAPASO_TESTS=OFF -DPASOAPASO_BENCH=OFF >&2
fi
cmake --build "$build" --target pasoapaso -j "${PASOAPASO_JOBS:-$(nproc)}" >&2
exec "$build/src/pasoapaso" "$@"
