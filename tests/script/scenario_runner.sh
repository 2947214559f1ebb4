#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# scenario_runner.sh RUNNER: the golden-scenario runner (run_scenario.cmake) around a stand-in
# app that prints its arguments and what its folders hold, and stores a file in each:
# - the options a script's "# locale:" and "# language:" lines ask for reach the app;
# - each run starts with empty folders of its own, none shared with another run, all gone after;
# - a mismatch shows every differing line, not the first alone;
# - PASOAPASO_BLESS=1 writes the output over the expected file and leaves the diff, but never
#   after a wrong exit status.
set -uo pipefail
runner="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The stand-in: its arguments, then each XDG folder's content; it stores a file in each folder,
# records the folders' paths in folders.log and prints the lines of the file PRINT names.
cat >"$work/app" <<'APP'
#!/usr/bin/env bash
echo "args: $*"
for kind in CONFIG DATA STATE RUNTIME; do
    var="XDG_${kind}_HOME"
    [ "$kind" = RUNTIME ] && var=XDG_RUNTIME_DIR
    dir="${!var:-}"
    [ -n "$dir" ] && [ -d "$dir" ] || { echo "$var: no folder"; continue; }
    printf '%s:' "$var"
    ls -A "$dir" | while read -r entry; do printf ' %s' "$entry"; done
    echo
    echo stored >"$dir/left-by-a-run"
    echo "$dir" >>"$FOLDERS_LOG"
done
[ -n "${PRINT:-}" ] && cat "$PRINT"
exit "${STATUS:-0}"
APP
chmod +x "$work/app"
export FOLDERS_LOG="$work/folders.log"

# run NAME: the runner on $work/NAME.txt against $work/NAME.expected; output in $work/NAME.log.
run() {
    cmake -DAPP="$work/app" -DSCRIPT="$work/$1.txt" -DEXPECTED="$work/$1.expected" \
        -DOUTPUT="$work/build/$1.out" -P "$runner" >"$work/$1.log" 2>&1
}
mkdir -p "$work/build"

folders='XDG_CONFIG_HOME:
XDG_DATA_HOME:
XDG_STATE_HOME:
XDG_RUNTIME_DIR:'

# 1. The options each script asks for (WORK stands for the work folder).
while IFS='|' read -r name header args; do
    printf '%b\nscreen Inicio\n' "$header" >"$work/$name.txt"
    printf 'args: %s\n%s\n' "${args//WORK/$work}" "$folders" >"$work/$name.expected"
    run "$name" || fail "$name: $(cat "$work/$name.log")"
done <<'CASES'
plain|# nothing asked|--script WORK/plain.txt --locale en_US --language en
locale|# locale: es_ES|--script WORK/locale.txt --locale es_ES --language en
spanish|# language: es\n# locale: de_DE|--script WORK/spanish.txt --locale de_DE --language es
system|# language: system|--script WORK/system.txt --locale en_US
CASES

# 2. Fresh folders on every run: a second run of the same scenario sees nothing of the first.
: >"$FOLDERS_LOG"
if ! run plain || ! run plain; then fail "a second run saw what the first stored: $(cat "$work/plain.log")"; fi
[ "$(sort -u "$FOLDERS_LOG" | wc -l)" -eq 8 ] || fail "the runs shared folders: $(cat "$FOLDERS_LOG")"
while read -r dir; do
    [ -e "$dir" ] && fail "left after the run: $dir"
done <"$FOLDERS_LOG"

# 3. Every differing line of a mismatch is shown, and the expected file is left alone.
printf 'one\ntwo\nthree\nfour\nfive\n' >"$work/printed"
export PRINT="$work/printed"
printf 'screen Inicio\n' >"$work/lines.txt"
expected="args: --script $work/lines.txt --locale en_US --language en
$folders
one
TWO
three
four
FIVE"
echo "$expected" >"$work/lines.expected"
if run lines; then
    fail "a mismatch passed"
else
    for line in '-TWO' '+two' '-FIVE' '+five'; do
        grep -qxF -- "$line" "$work/lines.log" || fail "the mismatch report lacks \"$line\": $(cat "$work/lines.log")"
    done
fi
[ "$(cat "$work/lines.expected")" = "$expected" ] || fail "a failing run changed the expected file"
grep -qsxF -- '+two' "$work/build/lines.out.diff" || fail "no diff left beside the output"

# 4. Blessing: a wrong exit status writes nothing; otherwise the output becomes the expected file.
STATUS=3 PASOAPASO_BLESS=1 run lines && fail "a wrong exit status passed when blessing"
[ "$(cat "$work/lines.expected")" = "$expected" ] || fail "a wrong exit status was blessed"
PASOAPASO_BLESS=1 run lines || fail "blessing failed: $(cat "$work/lines.log")"
cmp -s "$work/lines.expected" "$work/build/lines.out" || fail "the blessed file is not the output"
grep -qxF -- '-FIVE' "$work/lines.log" || fail "blessing did not print the diff: $(cat "$work/lines.log")"
run lines || fail "the blessed file does not pass: $(cat "$work/lines.log")"
[ -e "$work/build/lines.out.diff" ] && fail "a diff is left after a match"
# A new scenario, blessed for the first time.
printf 'screen Inicio\n' >"$work/new.txt"
if ! PASOAPASO_BLESS=1 run new || ! cmp -s "$work/new.expected" "$work/build/new.out"; then
    fail "a new scenario was not blessed: $(cat "$work/new.log")"
fi
unset PRINT

[ "$failures" -eq 0 ] && echo "the scenario runner passes its options, keeps runs apart, shows the whole diff and blesses"
exit $((failures > 0))
