#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# exerciser_options.sh EXERCISER: a wrong command line is one line saying why, the usage, and
# exit status 2; never an abort, never a run.
set -uo pipefail
exerciser="$1"
failures=0
check() {
    local why="$1"
    shift
    local status=0 first
    first="$("$exerciser" "$@" 2>&1 >/dev/null | head -n 1)"
    "$exerciser" "$@" >/dev/null 2>&1 || status=$?
    if [ "$status" -ne 2 ] || [ "$first" != "exerciser: $why" ]; then
        echo "FAIL: exerciser $*: status $status, first line '$first', expected 2 and 'exerciser: $why'"
        failures=$((failures + 1))
    fi
}
check '--seed takes a whole number from 0, not "abc"' --seed abc
check '--seed takes a whole number from 0, not "-1"' --seed -1
check '--seed takes a whole number from 0, not "99999999999999999999999"' --seed 99999999999999999999999
check '--actions takes a whole number from 1, not "0"' --seed 1 --actions 0
check '--actions takes a whole number from 1, not "1e3"' --actions 1e3
check '--seed needs a value' --seed
check 'unknown option --fast' --fast
check 'cannot read /nonexistent/actions' --replay /nonexistent/actions
[ "$failures" -eq 0 ] && echo "every wrong command line refused"
exit $((failures > 0))
