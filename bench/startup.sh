#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# bench/startup.sh [RUNS] [PROBE] [APP]: the time from process start to the first frame of
# "Inicio" and the peak memory, offscreen and under Xvfb, each beside the minimal Qt Quick
# Controls window in paired runs; the memory once every screen has been visited; then the CPU
# an idle home screen uses over 10 s. Medians of RUNS (default 7). PROBE is bench's
# startup_probe, the app's window start built apart; APP the shipped binary.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runs="${1:-7}"
probe="${2:-$here/../build/bench/bench/startup_probe}"
app="${3:-$here/../build/bench/src/pasoapaso}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -n "${PASOAPASO_XVFB_SERVERNUM:-99}" -a -s "-screen 0 1280x1024x24" "$0" "$runs" "$probe" "$app"
fi

cmake -S "$here/qt_minimal" -B "$work/minimal" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/minimal" >/dev/null
minimal="$work/minimal/qt_minimal"

# One run: milliseconds from exec to the first frame, and the peak resident set in KiB.
measure() {
    local start frame rss
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$work/rss" "$@" >"$work/out" 2>/dev/null
    frame=$(awk '/^first-frame-ns/ {print $2}' "$work/out")
    rss=$(cat "$work/rss")
    echo "$(( (frame - start) / 1000 ))" "$rss"
}

median() { sort -n | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

report() {
    local name="$1" file="$2"
    printf '%-36s first frame %8.1f ms   peak RSS %6.1f MiB\n' "$name" \
        "$(awk '{print $1}' "$file" | median | awk '{print $1 / 1000}')" \
        "$(awk '{print $2}' "$file" | median | awk '{print $1 / 1024}')"
}

echo "medians of $runs runs ($(nproc) CPUs)"
for where in offscreen xvfb; do
    : >"$work/app"; : >"$work/minimal.txt"
    if [ "$where" = offscreen ]; then env=(env QT_QPA_PLATFORM=offscreen); else env=(env); fi
    # Alternating, so that a busy spell of the machine weighs on both alike.
    for _ in $(seq "$runs"); do
        measure "${env[@]}" "$minimal" >>"$work/minimal.txt"
        measure "${env[@]}" "$probe" >>"$work/app"
    done
    report "pasoapaso (Inicio), $where" "$work/app"
    report "minimal Qt Quick Controls, $where" "$work/minimal.txt"
done

# What the app tells of its renderer, on standard error.
for where in offscreen xvfb; do
    if [ "$where" = offscreen ]; then env=(env QT_QPA_PLATFORM=offscreen); else env=(env); fi
    said=$("${env[@]}" "$probe" 2>&1 >/dev/null | grep '^pasoapaso: ' || true)
    printf 'renderer, %s: %s\n' "$where" "${said:-as Qt picks it}"
done

for where in offscreen xvfb; do
    : >"$work/visited"
    if [ "$where" = offscreen ]; then env=(env QT_QPA_PLATFORM=offscreen); else env=(env); fi
    for _ in $(seq "$runs"); do
        "${env[@]}" "$probe" --visit-all 2>/dev/null | awk '/^visited-rss-kib/ {print $2}' >>"$work/visited"
    done
    printf 'resident after every screen, %s %.1f MiB\n' "$where" "$(median <"$work/visited" | awk '{print $1 / 1024}')"
done

# Idle home screen: CPU seconds (user + system) over 10 s once it has settled.
"$app" >/dev/null 2>&1 &
pid=$!
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
kill "$pid"
wait "$pid" 2>/dev/null || true
hz=$(getconf CLK_TCK)
printf 'idle home screen: %s s of CPU over 10 s\n' "$(echo "($after - $before) / $hz" | bc -l | sed 's/^\./0./')"
