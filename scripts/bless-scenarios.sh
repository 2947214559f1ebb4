#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# bless-scenarios.sh [--dry-run] [NAME...]: builds the app (default preset), runs the golden
# scenarios (every one, or those named: quadratic_rational, or a path to its .txt or .expected)
# exactly as the tests run them, writes each output that changed over its expected file and
# prints the diff. With --dry-run nothing is written: the diff is printed, and the exit status
# is 1 when any output differs. A scenario whose exit status is wrong is never blessed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"

dry=0
names=()
for arg in "$@"; do
    case "$arg" in
        --dry-run) dry=1 ;;
        -h | --help)
            sed -n '4,9p' "$0" | cut -c3-
            exit 0
            ;;
        -*)
            echo "bless-scenarios.sh: unknown option $arg" >&2
            exit 2
            ;;
        *)
            name="$(basename "$arg")"
            name="${name%.txt}"
            name="${name%.expected}"
            if [ ! -f "tests/scenarios/$name.txt" ]; then
                echo "bless-scenarios.sh: no scenario tests/scenarios/$name.txt" >&2
                exit 2
            fi
            names+=("$name")
            ;;
    esac
done

build="$here/build/default"
[ -f "$build/CMakeCache.txt" ] || cmake --preset default >/dev/null
# Building also adds the tests of scenarios that are new since the last configure.
cmake --build --preset default --target pasoapaso -j "${PASOAPASO_JOBS:-$(nproc)}" >/dev/null

filter='^scenario\.'
if [ ${#names[@]} -gt 0 ]; then
    filter="^scenario\\.($(
        IFS='|'
        echo "${names[*]}"
    ))\$"
fi
out="$build/tests/scenarios"
rm -f "$out"/*.out.diff
log="$out/bless.log"
status=0
if [ "$dry" -eq 1 ]; then
    ctest --preset default -R "$filter" -j "${PASOAPASO_JOBS:-$(nproc)}" >"$log" 2>&1 || status=$?
else
    PASOAPASO_BLESS=1 ctest --preset default -R "$filter" -j "${PASOAPASO_JOBS:-$(nproc)}" >"$log" 2>&1 || status=$?
fi
if ! grep -q '^ *[0-9]*/[0-9]* Test' "$log"; then
    cat "$log"
    echo "bless-scenarios.sh: no scenario ran" >&2
    exit 1
fi

shopt -s nullglob
diffs=("$out"/*.out.diff)
for diff in "${diffs[@]}"; do
    sed "s|$here/||" "$diff"
done
if [ ${#diffs[@]} -eq 0 ]; then
    echo "no output differs from its expected file"
elif [ "$dry" -eq 1 ]; then
    echo "${#diffs[@]} scenario(s) differ; nothing written"
    status=1
else
    echo "${#diffs[@]} expected file(s) rewritten"
fi
# Failures other than a differing output: a wrong exit status, a crash, the runner itself.
if [ "$status" -ne 0 ]; then
    others=()
    while read -r name; do
        [ "$dry" -eq 1 ] && [ -f "$out/$name.out.diff" ] && continue
        others+=("$name")
    done < <(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: scenario\.\([A-Za-z0-9_]*\) .*\*\*\*.*/\1/p' "$log")
    if [ ${#others[@]} -gt 0 ]; then
        echo "bless-scenarios.sh: failed, and not blessed: ${others[*]} (whole log in ${log#"$here"/})" >&2
    fi
fi
exit "$status"
