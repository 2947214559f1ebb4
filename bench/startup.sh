#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# bench/startup.sh [RUNS] [PROBE] [APP] [LOADER]: the time from process start to the first frame
# of "Inicio" and the peak memory, offscreen and under Xvfb, each beside the minimal Qt Quick
# Controls window in paired runs, drawn with the renderer the app picks; the memory once every
# screen has been visited, beside a bare Loader window after both its pages; the home screen's
# memory and CPU 3 s after start, beside the minimal window's whole run to its first frame; a
# tap at moments after the first frame, to the first frame of its screen; then the CPU an idle
# home screen uses over 10 s. Medians of RUNS (default 7). PROBE is bench's startup_probe, the
# app's window start built apart; APP the shipped binary; LOADER bench's qt_loader_swap.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runs="${1:-7}"
probe="${2:-$here/../build/bench/bench/startup_probe}"
app="${3:-$here/../build/bench/src/pasoapaso}"
loader="${4:-$here/../build/bench/qt_loader_swap/qt_loader_swap}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -n "${PASOAPASO_XVFB_SERVERNUM:-99}" -a -s "-screen 0 1280x1024x24" "$0" "$runs" "$probe" "$app" "$loader"
fi

cmake -S "$here/qt_minimal" -B "$work/minimal" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/minimal" >/dev/null
minimal="$work/minimal/qt_minimal"

# One run: microseconds from exec to the first frame, and the peak resident set in KiB.
measure() {
    local start frame rss
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$work/rss" "$@" >"$work/out" 2>/dev/null
    frame=$(awk '/^first-frame-ns/ {print $2}' "$work/out")
    rss=$(cat "$work/rss")
    cpu=$(awk '/^cpu-us/ {print $2}' "$work/out")
    echo "$(( (frame - start) / 1000 ))" "$rss" "${cpu:-0}"
}

median() { sort -n | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

report() {
    local name="$1" file="$2"
    printf '%-36s first frame %8.1f ms   peak RSS %6.1f MiB\n' "$name" \
        "$(awk '{print $1}' "$file" | median | awk '{print $1 / 1000}')" \
        "$(awk '{print $2}' "$file" | median | awk '{print $1 / 1024}')"
}

echo "medians of $runs runs ($(nproc) CPUs)"
# What the app tells of its renderer, on standard error; the references draw with the same.
declare -A backend
for where in offscreen xvfb; do
    if [ "$where" = offscreen ]; then env=(env QT_QPA_PLATFORM=offscreen); else env=(env); fi
    said=$("${env[@]}" "$probe" 2>&1 >/dev/null | grep '^pasoapaso: ' || true)
    printf 'renderer, %s: %s\n' "$where" "${said:-as Qt picks it}"
    backend[$where]=""
    case "$said" in *"software renderer"*) backend[$where]=software ;; esac
done
refenv() {
    if [ "$1" = offscreen ]; then ref=(env QT_QPA_PLATFORM=offscreen); else ref=(env); fi
    [ -n "${backend[$1]}" ] && ref+=(QT_QUICK_BACKEND="${backend[$1]}")
    return 0
}

for where in offscreen xvfb; do
    : >"$work/app"; : >"$work/minimal.txt"
    if [ "$where" = offscreen ]; then env=(env QT_QPA_PLATFORM=offscreen); else env=(env); fi
    refenv "$where"
    # Alternating, so that a busy spell of the machine weighs on both alike.
    for _ in $(seq "$runs"); do
        measure "${ref[@]}" "$minimal" >>"$work/minimal.txt"
        measure "${env[@]}" "$probe" >>"$work/app"
    done
    report "pasoapaso (Inicio), $where" "$work/app"
    report "minimal Qt Quick Controls, $where" "$work/minimal.txt"
done

for where in offscreen xvfb; do
    : >"$work/visited"; : >"$work/loader"
    if [ "$where" = offscreen ]; then env=(env QT_QPA_PLATFORM=offscreen); else env=(env); fi
    refenv "$where"
    for _ in $(seq "$runs"); do
        "${env[@]}" "$probe" --visit-all 2>/dev/null | awk '/^visited-rss-kib/ {print $2}' >>"$work/visited"
        "${ref[@]}" "$loader" 3 2>/dev/null | awk '/resident after both pages/ {print $(NF-1) * 1024}' >>"$work/loader"
    done
    printf 'resident after every screen, %s %.1f MiB\n' "$where" "$(median <"$work/visited" | awk '{print $1 / 1024}')"
    printf 'loader window after both pages, %s %.1f MiB\n' "$where" "$(median <"$work/loader" | awk '{print $1 / 1024}')"
done

# The home screen 3 s after exec, standing idle: resident memory and CPU (all threads, from
# the scheduler's own count), beside the minimal window's peak and CPU to its first frame.
for where in offscreen xvfb; do
    : >"$work/home"; : >"$work/minimal.txt"
    if [ "$where" = offscreen ]; then env=(env QT_QPA_PLATFORM=offscreen); else env=(env); fi
    refenv "$where"
    for _ in $(seq "$runs"); do
        measure "${ref[@]}" "$minimal" >>"$work/minimal.txt"
        "${env[@]}" "$app" >/dev/null 2>&1 &
        pid=$!
        sleep 3
        rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
        cpu=$(cat /proc/$pid/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns / 1000}')
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        echo "$rss $cpu" >>"$work/home"
    done
    printf 'idle home 3 s after start, %s   resident %6.1f MiB   CPU %7.1f ms\n' "$where" \
        "$(awk '{print $1}' "$work/home" | median | awk '{print $1 / 1024}')" \
        "$(awk '{print $2}' "$work/home" | median | awk '{print $1 / 1000}')"
    printf 'minimal window to its first frame, %s   peak %6.1f MiB   CPU %7.1f ms\n' "$where" \
        "$(awk '{print $2}' "$work/minimal.txt" | median | awk '{print $1 / 1024}')" \
        "$(awk '{print $3}' "$work/minimal.txt" | median | awk '{print $1 / 1000}')"
done

# A tap on a tile at moments after the first frame, to the first frame of its screen (Xvfb).
for at in 0 100 300 1000; do
    : >"$work/tap"
    for _ in $(seq "$runs"); do
        "$probe" --tap "$at" 2>/dev/null | awk '/^tap-ms/ {print $2}' >>"$work/tap"
    done
    printf 'tap %s ms after the first frame, to its screen %.1f ms\n' "$at" "$(median <"$work/tap")"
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
