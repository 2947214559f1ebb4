#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# driver_errors.sh APP: hostile scripts through `APP --script`. Each must end at once with the
# exact output, the exact one line of error and the exit status given, whatever it feeds in.
# The inner shells of `bash -c '... "$1" ...' _ "$app"` expand their own "$1".
# shellcheck disable=SC2016
set -uo pipefail
app="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect NAME STATUS STDOUT STDERR -- COMMAND...: the command's output must be exactly so.
expect() {
    local name="$1" status="$2" out="$3" err="$4"
    shift 5
    local got_status=0
    timeout 120 "$@" >"$work/out" 2>"$work/err" || got_status=$?
    local got_out got_err
    got_out="$(cat "$work/out")"
    got_err="$(cat "$work/err")"
    [ "$got_status" = "$status" ] || fail "$name: exit status $got_status, expected $status"
    [ "$got_out" = "$out" ] || fail "$name: standard output"$'\n'"  got:      ${got_out:0:300}"$'\n'"  expected: $out"
    [ "$got_err" = "$err" ] || fail "$name: standard error"$'\n'"  got:      ${got_err:0:300}"$'\n'"  expected: $err"
}

# script NAME: writes standard input to a script file and prints its path.
script() {
    cat >"$work/$1.txt"
    echo "$work/$1.txt"
}

run=("$app" --locale en_US --script)
zeros() { head -c "$1" /dev/zero | tr '\0' 0; }

# Files that cannot be read.
mkdir "$work/folder"
expect directory 2 "" "error: cannot read script $work/folder: it is a directory" -- "${run[@]}" "$work/folder"
expect missing 2 "" "error: cannot read script $work/missing.txt: there is no such file" -- "${run[@]}" "$work/missing.txt"
if [ "$(id -u)" -ne 0 ]; then
    printf 'dump\n' >"$work/locked.txt"
    chmod 000 "$work/locked.txt"
    expect unreadable 2 "" "error: cannot read script $work/locked.txt: permission denied" -- "${run[@]}" "$work/locked.txt"
fi

# Endless or binary input ends at its first line.
expect dev-zero 2 "" "error: line 1: the line holds a NUL byte (byte 1); a script is plain text" -- "${run[@]}" /dev/zero
expect endless-lines 2 "" "error: line 1: unknown command y" -- bash -c 'yes | "$1" --script -' _ "$app"
expect endless-line 2 "" "error: line 1: the line is longer than 65536 bytes" \
    -- bash -c 'yes | tr -d "\n" | "$1" --script -' _ "$app"

# NUL bytes, byte-order marks and broken UTF-8 are named, never cut.
expect nul-in-type 2 "" "error: line 2: the line holds a NUL byte (byte 14); a script is plain text" \
    -- "${run[@]}" "$(printf 'screen EscenaSegundoGrado\ntype aText 12\0007\nprint aText\n' | script nul)"
expect leading-mark 0 "buttonArea: <shown>" "" -- "${run[@]}" "$(printf '\xEF\xBB\xBFprint buttonArea\n' | script mark)"
expect inner-mark 2 "buttonArea: <shown>" 'error: line 2: unknown command \u{FEFF}dump' \
    -- "${run[@]}" "$(printf 'print buttonArea\n\xEF\xBB\xBFdump\n' | script inner-mark)"
expect utf16 2 "" "error: line 1: the script is UTF-16 text (it starts with a UTF-16 byte-order mark); save it as UTF-8" \
    -- "${run[@]}" "$(printf '\xFF\xFEd\0u\0m\0p\0\n\0' | script utf16)"
expect latin1 2 "" "error: line 2: the line is not UTF-8 text (from byte 12)" \
    -- "${run[@]}" "$(printf 'screen EscenaSegundoGrado\ntype aText \xE9\n' | script latin1)"

# A field takes 64 characters, through every path: a longer typed text keeps its first ones, and
# the line says so.
expect longest-text 0 "aText: $(zeros 62)07" "" \
    -- "${run[@]}" "$({ echo 'screen EscenaSegundoGrado'; echo "type aText $(zeros 62)07"; echo 'print aText'; } | script longest)"
expect too-long-text 2 "" "error: line 2: the text is 32768 characters long; aText takes at most 64 and keeps the first 64" \
    -- "${run[@]}" "$({ echo 'screen EscenaSegundoGrado'; echo "type aText $(zeros 32766)07"; echo 'print aText'; } | script too-long)"

# Every error of a line is one line, with its number, and exit status 2.
expect unknown-screen 2 "" "error: line 2: no screen named Nowhere (the screens are EscenaArea, EscenaRufinni, EscenaSarrus, EscenaSegundoGrado, Inicio, ResolverFracciones)" \
    -- "${run[@]}" "$(printf '# a comment\nscreen Nowhere\n' | script unknown-screen)"
expect unknown-operation 2 "" "error: line 1: no operation Scenes.Nowhere on screen Inicio" \
    -- "${run[@]}" "$(printf 'call Scenes.Nowhere\n' | script unknown-operation)"
expect unknown-component 2 "" "error: line 1: screen Inicio carries no component CalculadoraSegundoGrado" \
    -- "${run[@]}" "$(printf 'call CalculadoraSegundoGrado.AplicarEcuacion\n' | script unknown-component)"
expect no-field 2 "" "error: line 1: no active entry field aText on screen Inicio" \
    -- "${run[@]}" "$(printf 'type aText 1\n' | script no-field)"
expect not-a-field 2 "" "error: line 2: Grados is not an entry field" \
    -- "${run[@]}" "$(printf 'screen EscenaRufinni\ntype Grados 1\n' | script not-a-field)"
expect no-list 2 "" "error: line 1: no active choice list Grados on screen Inicio" \
    -- "${run[@]}" "$(printf 'choose Grados 1\n' | script no-list)"
expect no-switch 2 "" "error: line 1: no active switch ToggleA on screen Inicio" \
    -- "${run[@]}" "$(printf 'switch ToggleA on\n' | script no-switch)"

# Output that cannot be written is one error line and status 2, never a quiet success.
expect help-to-full 2 "" "pasoapaso: cannot write to standard output: No space left on device" \
    -- bash -c '"$1" --help >/dev/full' _ "$app"
expect version-to-closed 2 "" "pasoapaso: cannot write to standard output: it is closed" \
    -- bash -c '"$1" --version >&-' _ "$app"
expect script-to-full 2 "" "error: cannot write to standard output: No space left on device" \
    -- bash -c 'printf "print buttonArea\nprint buttonArea\n" | "$1" --script - >/dev/full' _ "$app"
expect script-to-closed 2 "" "error: cannot write to standard output: it is closed" \
    -- bash -c 'printf "print buttonArea\n" | "$1" --script - >&-' _ "$app"
expect quit-to-full 2 "" "error: cannot write to standard output: No space left on device" \
    -- bash -c 'printf "back\n" | "$1" --script - >/dev/full' _ "$app"
# A closed standard input is no script, and says so.
expect closed-input 2 "" "error: cannot read script -: standard input is closed" -- bash -c '"$1" --script - <&-' _ "$app"
# A picture that cannot be written says why, in one line of its own.
expect shot-to-full 2 "" "error: line 1: cannot write /dev/full: No space left on device" \
    -- "${run[@]}" "$(printf 'shot /dev/full\n' | script shot-full)"
expect shot-nowhere 2 "" "error: line 1: cannot write $work/none/a.png: No such file or directory" \
    -- "${run[@]}" "$(printf 'shot %s\n' "$work/none/a.png" | script shot-nowhere)"

# Options: an empty value is refused, and what is echoed is escaped.
usage="$("$app" --help)"
expect empty-locale 2 "" "pasoapaso: --locale needs a locale name, for example es_ES"$'\n'"$usage" -- "$app" --locale=
expect empty-language 2 "" "pasoapaso: --language needs es or en"$'\n'"$usage" -- "$app" --language=
expect escaped-option 2 "" 'pasoapaso: unknown option --x\u{001B}[2J'$'\n'"$usage" -- "$app" $'--x\e[2J'
expect escaped-language 2 "" 'pasoapaso: --language is es or en, not e\u{0007}s'$'\n'"$usage" -- "$app" $'--language=e\as'
expect escaped-locale 2 "" 'pasoapaso: unknown locale \u{001B}]0;x\u{0007} (for example es_ES, en_US)' \
    -- "$app" --script - --locale $'\e]0;x\a'

# Without XDG_RUNTIME_DIR: no warning of Qt's, and nothing left in the temporary directory.
mkdir "$work/tmp"
expect no-runtime-folder 0 "buttonArea: <shown>" "" \
    -- env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "${run[@]}" "$(printf 'print buttonArea\n' | script no-runtime)"
left="$(ls -A "$work/tmp")"
[ -z "$left" ] || fail "no-runtime-folder: left in the temporary directory: $left"

# A script from a pipe runs while the pipe is still open.
mkfifo "$work/fifo"
"$app" --script - <"$work/fifo" >"$work/fifo.out" 2>"$work/fifo.err" &
pid=$!
exec 3>"$work/fifo"
printf 'print buttonArea\n' >&3
for _ in $(seq 1200); do
    [ -s "$work/fifo.out" ] && break
    sleep 0.1
done
answered="$(cat "$work/fifo.out")"
exec 3>&-
wait "$pid" || fail "pipe: exit status $?"
[ "$answered" = "buttonArea: <shown>" ] || fail "pipe: no answer while the pipe was open (got '$answered')"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "all driver error cases passed"
