#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 30).
# Crashes are written to build/fuzz/artifacts/ and fail the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${PASOAPASO_JOBS:-$(nproc)}"
mkdir -p build/fuzz/artifacts
for target in build/fuzz/tests/fuzz/*_fuzz; do
    name="$(basename "$target" _fuzz)"
    seeds="tests/fuzz/corpus/$name"
    work="build/fuzz/corpus/$name"
    mkdir -p "$work"
    echo "fuzz: $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
        -artifact_prefix=build/fuzz/artifacts/"$name"- "$work" "$seeds" 2>build/fuzz/"$name".log \
        || { tail -n 40 build/fuzz/"$name".log; exit 1; }
    grep -E 'stat::number_of_executed_units|Done' build/fuzz/"$name".log | tail -n 2
done
