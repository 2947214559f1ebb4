#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# bench/startup.sh [RUNS] [APP]: under Xvfb, the time from process start to the first frame
# of "Inicio" and the peak memory, beside a minimal Qt Quick Controls window measured in the
# same run; then the CPU an idle home screen uses over 10 s. Medians of RUNS (default 7).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runs="${1:-7}"
app="${2:-$here/../build/release/src/pasoapaso}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$runs" "$app"
fi

cmake -S "$here/qt_minimal" -B "$work/minimal" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/minimal" >/dev/null
minimal="$work/minimal/qt_minimal"

# One run: milliseconds from exec to the first frame, and the peak resident set in MiB.
measure() {
    local start frame rss
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$work/rss" env PASOAPASO_BENCH_FIRST_FRAME=1 "$@" >"$work/out" 2>/dev/null
    frame=$(awk '/^first-frame-ns/ {print $2}' "$work/out")
    rss=$(cat "$work/rss")
    echo "$(( (frame - start) / 1000 ))" "$rss"
}

median() { sort -n | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

: >"$work/app"; : >"$work/minimal.txt"
"$app" --version >/dev/null
for _ in $(seq "$runs"); do
    measure "$minimal" >>"$work/minimal.txt"
    measure "$app" >>"$work/app"
done

report() {
    local name="$1" file="$2"
    local first rss
    first=$(awk '{print $1}' "$file" | median)
    rss=$(awk '{print $2}' "$file" | median)
    printf '%-28s first frame %8.1f ms   peak RSS %6.1f MiB\n' "$name" "$(echo "$first / 1000" | bc -l)" "$(echo "$rss / 1024" | bc -l)"
}
echo "medians of $runs runs (Xvfb, $(nproc) CPUs)"
report "pasoapaso (Inicio)" "$work/app"
report "minimal Qt Quick Controls" "$work/minimal.txt"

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
