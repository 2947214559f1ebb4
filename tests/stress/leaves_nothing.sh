#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# leaves_nothing.sh EXERCISER APP SCENARIO_RUNNER SCENARIO QT_TESTS...: the Qt test programs,
# the exerciser and a scenario run with a home folder and a temporary directory of their own,
# and no XDG folders set, as on a developer's machine; afterwards both must be as empty as before.
set -uo pipefail
exerciser="$1" app="$2" runner="$3" scenario="$4"
shift 4
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/home" "$work/tmp" "$work/out"
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_RUNTIME_DIR
export HOME="$work/home" TMPDIR="$work/tmp" QT_QPA_PLATFORM=offscreen
status=0

for qt_tests in "$@"; do
    "$qt_tests" >"$work/out/qt" 2>&1 || { echo "$qt_tests failed:"; tail -20 "$work/out/qt"; status=1; }
done
"$exerciser" --seed 11 --actions 100 >"$work/out/exerciser" 2>&1 || { echo "the exerciser failed:"; tail -20 "$work/out/exerciser"; status=1; }
name="$(basename "$scenario" .txt)"
cmake -DAPP="$app" -DSCRIPT="$scenario" -DEXPECTED="$(dirname "$scenario")/$name.expected" \
    -DOUTPUT="$work/out/scenario/$name.out" -P "$runner" >"$work/out/scenario.log" 2>&1 \
    || { echo "the scenario failed:"; tail -20 "$work/out/scenario.log"; status=1; }

for dir in home tmp; do
    left="$(cd "$work/$dir" && find . -mindepth 1 | sort | head -20)"
    if [ -n "$left" ]; then
        echo "left behind in the $dir folder:"
        while IFS= read -r line; do echo "  $line"; done <<<"$left"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "nothing left behind"
exit "$status"
