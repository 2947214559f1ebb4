#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# bench/long_entries.sh APP [RUNS] [LENGTH]: what the longest entries cost each calculator. For
# every screen, a script that fills every field with a one-digit number and solves, and one that
# fills them with LENGTH-character numbers (default 64, the most a field takes) and solves; each
# runs RUNS times (default 5) through `APP --script`. Prints the medians of wall time and peak
# memory of both and their difference: what the longest entries cost beyond ordinary ones.
set -euo pipefail
app="$1"
runs="${2:-5}"
length="${3:-64}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" XDG_CACHE_HOME="$work/cache"

nines="$(head -c "$length" /dev/zero | tr '\0' 9)"
negative="-${nines:1}"
tiny="0.$(head -c $((length - 3)) /dev/zero | tr '\0' 0)1"

# screen, solve operation, fields (filled in turn with nines, negative, tiny).
screens=(
    "EscenaSegundoGrado|CalculadoraSegundoGrado.AplicarEcuacion|aText bText cText"
    "ResolverFracciones|CalculadoraFracciones.Resolver|aText bText cText dText"
    "EscenaSarrus|CalculadoraSarrus.Resolver|aText bText cText dText eText fText gText hText iText"
    "EscenaRufinni|CalculadoraRuffini.AplicarEcuacion|aText bText cText dText eText fText gText xText"
    "EscenaArea|CalculadoraArea.Calcular|Numberb Numberh"
)

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {  # script -> "seconds kilobytes" medians
    local times=() peaks=()
    for _ in $(seq "$runs"); do
        /usr/bin/time -f "%x %e %M" -o "$work/time" "$app" --locale en_US --script "$1" >/dev/null 2>"$work/err" || true
        read -r status t m < <(tail -1 "$work/time")
        if [ "$status" != 0 ]; then
            echo "the script failed ($status): $(head -c 300 "$work/err")" >&2
            exit 1
        fi
        times+=("$t")
        peaks+=("$m")
    done
    echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${peaks[@]}" | median)"
}

printf '%-20s %10s %10s %12s %12s\n' screen "short s" "longest s" "short MiB" "longest MiB"
for entry in "${screens[@]}"; do
    IFS='|' read -r screen solve fields <<<"$entry"
    write() {  # the texts for the fields, in turn
        local texts=("$@")
        echo "screen $screen"
        k=0
        for field in $fields; do
            echo "type $field ${texts[$((k % 3))]}"
            k=$((k + 1))
        done
        echo "call $solve"
        echo "wait 3"
    }
    write 7 -3 0.5 >"$work/idle.txt"
    write "$nines" "$negative" "$tiny" >"$work/entries.txt"
    read -r idle_t idle_m <<<"$(measure "$work/idle.txt")"
    read -r long_t long_m <<<"$(measure "$work/entries.txt")"
    printf '%-20s %10s %10s %12.1f %12.1f   (+%.0f ms, +%.1f MiB)\n' "$screen" "$idle_t" "$long_t" \
        "$(bc -l <<<"$idle_m / 1024")" "$(bc -l <<<"$long_m / 1024")" \
        "$(bc -l <<<"($long_t - $idle_t) * 1000")" "$(bc -l <<<"($long_m - $idle_m) / 1024")"
done
