#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# bench/run.sh [RUNS]: builds a release binary and prints one table of the app's figures,
# each a median of RUNS (default 5) measured in the same run as its reference or target.
# PASOAPASO_XVFB_SERVERNUM: the first X display number tried for Xvfb (99).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$here/.."
runs="${1:-5}"
"$top/scripts/install-deps.sh"
command -v bc >/dev/null || { apt-get update -qq && apt-get install -y -qq bc; }

build="$top/build/bench"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPASOAPASO_TESTS=OFF -DPASOAPASO_BENCH=ON >/dev/null
cmake --build "$build" -j "${PASOAPASO_JOBS:-$(nproc)}" >/dev/null
# The raw outputs stay beside the build for a closer look.
out="$build/results"
mkdir -p "$out"
: >"$out/gbench"

cmake -S "$here/qt_loader_swap" -B "$build/qt_loader_swap" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/qt_loader_swap" >/dev/null
echo "bench: start-up, memory, the idle home screen and early taps (offscreen and Xvfb) ..." >&2
"$here/startup.sh" "$runs" "$build/bench/startup_probe" "$build/src/pasoapaso" "$build/qt_loader_swap/qt_loader_swap" \
    >"$out/startup" 2>/dev/null
echo "bench: screen loads (offscreen) ..." >&2
QT_QPA_PLATFORM=offscreen "$build/bench/ui_bench" --runs "$runs" --idle-seconds 0 2>/dev/null \
    | sed 's/^load to next frame: /load to next frame (offscreen): /' >"$out/ui"
echo "bench: idle screens and a solution in real time (Xvfb) ..." >&2
xvfb-run -n "${PASOAPASO_XVFB_SERVERNUM:-99}" -a -s "-screen 0 1280x1024x24" "$build/bench/ui_bench" --runs "$runs" --idle-seconds 10 2>/dev/null \
    | grep -v '^load to next frame' >>"$out/ui"
echo "bench: screen switches in the Xvfb window, beside the bare Loader swap ..." >&2
xvfb=(xvfb-run -n "${PASOAPASO_XVFB_SERVERNUM:-99}" -a -s "-screen 0 1280x1024x24")
# The reference draws as the app does.
backend=""
grep -q '^renderer, xvfb: .*software renderer' "$out/startup" && backend=software
"${xvfb[@]}" "$build/bench/window_bench" --runs "$runs" 2>"$out/window.err" >"$out/window"
: >"$out/loader"; : >"$out/loader0"
for _ in $(seq "$runs"); do
    "${xvfb[@]}" env ${backend:+QT_QUICK_BACKEND=$backend} "$build/qt_loader_swap/qt_loader_swap" 2>/dev/null >>"$out/loader"
    "${xvfb[@]}" env ${backend:+QT_QUICK_BACKEND=$backend} QT_QPA_UPDATE_IDLE_TIME=0 \
        "$build/qt_loader_swap/qt_loader_swap" 2>/dev/null >>"$out/loader0"
done
solves="${PASOAPASO_BENCH_SOLVES:-200}"
echo "bench: every step of $solves solves per calculator, collections counted (Xvfb) ..." >&2
"${xvfb[@]}" "$build/bench/window_bench" --solves "$solves" 2>/dev/null >"$out/steps"
echo "bench: memory platform ..." >&2
for b in screens_bench number_text_bench ruffini_divisors_bench; do
    "$build/bench/$b" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null | grep '_median"' >>"$out/gbench" || true
done

row() { printf '| %-56s | %14s | %-44s |\n' "$1" "$2" "$3"; }
echo
echo "pasoapaso bench, medians of $runs runs, $(nproc) CPUs, $(date -u +%Y-%m-%d)"
echo
row "figure" "value" "reference or target"
row "----------------------------------------------" "--------------" "----------------------------------"
ratio() { echo "scale=2; $1 / $2" | bc | sed 's/^\./0./'; }
field() { awk -v name="$1" -v n="$2" 'index($0, name) == 1 {print $(NF - n)}' "$out/startup"; }
for where in offscreen xvfb; do
    app_ms=$(field "pasoapaso (Inicio), $where" 5)
    min_ms=$(field "minimal Qt Quick Controls, $where" 5)
    row "start to first frame of Inicio, $where" "$app_ms ms" "minimal window $min_ms ms: x$(ratio "$app_ms" "$min_ms") (<= 0.9)"
done
for where in offscreen xvfb; do
    app_mb=$(field "pasoapaso (Inicio), $where" 1)
    min_mb=$(field "minimal Qt Quick Controls, $where" 1)
    row "peak memory to the first frame, $where" "$app_mb MiB" "minimal window $min_mb MiB: x$(ratio "$app_mb" "$min_mb") (<= 1.0)"
done
for where in offscreen xvfb; do
    said=$(sed -n "s/^renderer, $where: //p" "$out/startup")
    row "renderer, $where" "" "$said"
done
home() { awk -v name="$1" -v n="$2" 'index($0, name) == 1 {print $(NF - n)}' "$out/startup"; }
for where in offscreen xvfb; do
    seen_mb=$(field "resident after every screen, $where" 1)
    ref_mb=$(field "loader window after both pages, $where" 1)
    row "resident after every screen, $where" "$seen_mb MiB" "loader window, both pages $ref_mb MiB: x$(ratio "$seen_mb" "$ref_mb") (<= 1.3)"
done
for where in offscreen xvfb; do
    app_mb=$(home "idle home 3 s after start, $where" 4)
    app_cpu=$(home "idle home 3 s after start, $where" 1)
    min_mb=$(home "minimal window to its first frame, $where" 4)
    min_cpu=$(home "minimal window to its first frame, $where" 1)
    row "idle home 3 s after start, resident, $where" "$app_mb MiB" "minimal window's peak $min_mb MiB: x$(ratio "$app_mb" "$min_mb") (<= 1.15)"
    row "idle home 3 s after start, CPU, $where" "$app_cpu ms" "minimal window's run $min_cpu ms: x$(ratio "$app_cpu" "$min_cpu") (<= 1.2)"
done
while read -r line; do
    value=$(awk '{print $(NF-1)}' <<<"$line")
    row "$(sed -E 's/ +[-0-9.]+ ms$//' <<<"$line")" "$value ms" "<= 33.3 ms (two frames)"
done < <(grep '^tap ' "$out/startup")
medianof() { awk "/$1/ {print \$(NF-1)}" "$2" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
loader_ms=$(medianof '^loader swap, later' "$out/loader")
loader0_ms=$(medianof '^loader swap, later' "$out/loader0")
row "loader swap, later visits (reference)" "$(medianof '^loader swap, later' "$out/loader") ms" "update timer as Qt sets it"
row "loader swap, later visits, no update timer (reference)" "$loader0_ms ms" "QT_QPA_UPDATE_IDLE_TIME=0"
row "clicks through the X server" "" "$(sed -n 's/^clicks through the X server: //p' "$out/window.err")"
while read -r line; do
    name=$(sed -E 's/ +[-0-9.]+ ms$//' <<<"$line")
    value=$(awk '{print $(NF-1)}' <<<"$line")
    case "$name" in
        *"first visit"* | *"first time"*) target="<= 33.3 ms (two frames)" ;;
        *"later visit"*) target="loader swap $loader_ms ms: x$(ratio "$value" "$loader_ms") (<= 1.2); no timer $loader0_ms ms: x$(ratio "$value" "$loader0_ms")" ;;
        *) target="" ;;
    esac
    row "$name" "$value ms" "$target"
done <"$out/window"
while read -r line; do
    name=$(sed -E 's/ +[-0-9.]+ (ms|steps|count)$//' <<<"$line")
    value=$(sed -E 's/^.* ([-0-9.]+) (ms|steps|count)$/\1/' <<<"$line")
    unit=$(sed -E 's/^.* (ms|steps|count)$/\1/' <<<"$line")
    [ "$unit" = ms ] || value=$(printf '%.0f' "$value")
    case "$name" in
        "heaviest press or step, max"* | "heaviest press or step, median"*) target="<= 4 ms" ;;
        "steps over 4 ms"*) target="0" ;;
        *) target="" ;;
    esac
    row "$name" "$value $unit" "$target"
done <"$out/steps"
while read -r line; do
    name=$(sed -E 's/ +[0-9.]+ (ms|steps|% of a core)$//' <<<"$line")
    value=$(sed -E 's/^.* ([0-9.]+ (ms|steps|% of a core))$/\1/' <<<"$line")
    case "$line" in
        "load to next frame"*) target="<= 16 ms" ;;
        "idle CPU"*) target="< 0.05 % of a core" ;;
        *"lateness p99"*) target="<= 17 ms (one frame)" ;;
        *) target="" ;;
    esac
    row "$name" "${value% of a core}" "$target"
done <"$out/ui"
while IFS=, read -r name _iters real _cpu unit _rest; do
    name="${name//\"/}"
    name="${name%_median}"
    name="${name%/iterations:300/manual_time}"
    target=""
    case "$name" in BM_Quadratic|BM_Ruffini*|BM_Fractions*|BM_Determinant|BM_Area*) target="heaviest press or step <= 100 us" ;; esac
    case "$name" in Parse*|Format*|Reduce*) target="< 1 us per input (several per run)" ;; esac
    case "$name" in ShownDivisors*|AllDivisors*|CountingLoop*) name="ruffini divisors: $name"; target="" ;; esac
    case "$name" in *SweepWorst*) name="ruffini divisors: slowest of the sweep"; target="<= 500 us: x$(ratio "$real" 500)" ;; esac
    row "$name" "$(printf '%.3f' "$real") ${unit//\"/}" "$target"
done <"$out/gbench"
