#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# Takes the pictures of docs/screenshots/ from the running app, as a pupil uses it: the real
# desktop window under a private Xvfb, driven by key presses and mouse clicks (xdotool), and the
# web pages in headless Chromium (tests/web/screenshots.js). Not run by the tests.
#
#   scripts/screenshots.sh [--desktop | --web] [NAME...]
#
# NAME picks single pictures (e.g. es-inicio); without, every one is taken. The desktop app is
# build/default/src/pasoapaso (cmake --preset default && cmake --build --preset default); the web
# app is built in build/wasm (cmake --preset wasm). PASOAPASO_SHOTS_OUT sets another folder to
# write to. Steps appear on the app's real clock, so each picture waits for them to end; a
# blinking text cursor is always caught lit, so the same inputs give the same pictures.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${PASOAPASO_SHOTS_OUT:-$here/docs/screenshots}"
app="${PASOAPASO_APP:-$here/build/default/src/pasoapaso}"
work=""
xvfb_pid=""
app_pid=""
http_pid=""
win=""
scale=1

cleanup() {
    local pid
    for pid in "$app_pid" "$http_pid" "$xvfb_pid"; do
        if [ -n "$pid" ]; then kill "$pid" 2> /dev/null || true; fi
    done
    if [ -n "$work" ]; then rm -rf "$work"; fi
}

need() {
    for tool in "$@"; do
        command -v "$tool" > /dev/null || { echo "screenshots: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
    done
}

# A display of our own: Xvfb picks a free number and tells it on a descriptor.
start_xvfb() {
    # -noreset: no server reset as one window closes and the next connects.
    Xvfb -displayfd 3 -screen 0 2600x2600x24 -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "screenshots: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
}

# start LANGUAGE [WIDTH HEIGHT [SCALE]]: the app in a fresh window, in English or Spanish with
# that language's number format, the window sized in device pixels when asked.
start() {
    local language=$1 width=${2:-} height=${3:-}
    scale=${4:-1}
    local locale=en_US
    [ "$language" = es ] && locale=es_ES
    local attempt
    for attempt in 1 2; do
        stop
        rm -rf "$work/runtime" && mkdir -m 700 "$work/runtime"
        : > "$work/app.log"
        env -u DBUS_SESSION_BUS_ADDRESS -u LC_ALL -u LC_MESSAGES -u QT_QPA_PLATFORM \
            LANG=C.UTF-8 LANGUAGE="$language" XDG_RUNTIME_DIR="$work/runtime" \
            QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" QT_ACCESSIBILITY=0 \
            "$app" --language "$language" --locale "$locale" >> "$work/app.log" 2>&1 &
        app_pid=$!
        win=""
        for _ in $(seq 100); do
            win=$(xdotool search --onlyvisible --pid "$app_pid" 2> /dev/null | head -n 1) || true
            [ -n "$win" ] && break
            sleep 0.1
        done
        [ -n "$win" ] && break
        # Once more on a busy machine; the second failure ends the run.
        echo "screenshots: the window did not open (attempt $attempt):" >&2
        cat "$work/app.log" >&2
        [ "$attempt" = 1 ] || exit 1
    done
    xdotool windowmove --sync "$win" 0 0
    [ -n "$width" ] && xdotool windowsize --sync "$win" "$width" "$height"
    xdotool windowfocus --sync "$win"
    pause 1
}

stop() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2> /dev/null || true
        wait "$app_pid" 2> /dev/null || true
        app_pid=""
    fi
}

pause() { sleep "$1"; }

# Keys as a pupil presses them; `keys Tab Tab space`.
keys() {
    local k
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.15
    done
}

# type TEXT...: each text into the focused field, then Enter to the next field (Enter on the
# last one also runs what Enter runs there).
type_each() {
    local t
    for t in "$@"; do
        xdotool type --delay 40 -- "$t"
        keys Return
    done
}

# click X Y: in logical pixels of the window.
click() {
    xdotool mousemove --window "$win" $(($1 * scale)) $(($2 * scale)) click 1
    sleep 0.3
}

# wheel X Y N: N notches down (up when negative) with the pointer at X Y.
wheel() {
    local button=5 n=$3
    [ "$n" -lt 0 ] && button=4 && n=$((-n))
    xdotool mousemove --window "$win" $(($1 * scale)) $(($2 * scale))
    xdotool click --repeat "$n" --delay 120 "$button"
    sleep 0.8
}

# close_ad [SECONDS]: the ad stand-in's close button, top right; then a pause (0.6 s unless told).
close_ad() {
    local width
    width=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    xdotool mousemove --window "$win" $((width - 32 * scale)) $((32 * scale)) click 1
    sleep "${1:-0.6}"
}

# grab FILE: the window's pixels as a PPM.
grab() { xwd -silent -id "$win" | xwdtopnm 2> /dev/null > "$1"; }

# hold NAME: the window once it holds still, the pointer out of it, as NAME.ppm in the work
# folder. A lit and an unlit cursor are the only changes allowed; the lit one (the darker
# picture) is kept.
hold() {
    local name=$1 frames best sum bestsum f
    xdotool mousemove 2590 2590
    for _ in $(seq 20); do
        rm -f "$work"/frame-*.ppm
        for f in $(seq 8); do
            grab "$work/frame-$f.ppm"
            sleep 0.15
        done
        frames=$(md5sum "$work"/frame-*.ppm | awk '{print $1}' | sort -u | wc -l)
        [ "$frames" -le 2 ] && break
        sleep 0.5
    done
    [ "$frames" -le 2 ] || echo "screenshots: $name did not hold still" >&2
    best="" bestsum=""
    for f in "$work"/frame-*.ppm; do
        sum=$(pamsumm -sum -brief "$f")
        if [ -z "$best" ] || [ "$(echo "$sum < $bestsum" | bc)" = 1 ]; then
            best=$f bestsum=$sum
        fi
    done
    cp "$best" "$work/$name.ppm"
}

# shot NAME: held still, then written to the output folder.
shot() {
    hold "$1"
    save "$1"
}

# snap NAME: the window at once, for a picture taken while the steps still appear.
snap() {
    xdotool mousemove 2590 2590
    grab "$work/$1.ppm"
    save "$1"
}

save() {
    pnmtopng -compression 9 < "$work/$1.ppm" > "$work/$1.png" 2> /dev/null
    optipng -quiet -o2 -strip all -clobber -out "$out/$1.png" "$work/$1.png"
    echo "$out/$1.png"
}

# montage NAME PICTURE...: nine pictures already taken, at half size, three a row, with dark
# gaps between them.
montage() {
    local name=$1 rows=() row=() i=0 r p
    shift
    ppmmake black 9 390 > "$work/gap-v.ppm"
    for p in "$@"; do
        pamscale -xsize 195 -ysize 390 "$work/$p.ppm" > "$work/half-$i.ppm"
        [ ${#row[@]} -eq 0 ] || row+=("$work/gap-v.ppm")
        row+=("$work/half-$i.ppm")
        i=$((i + 1))
        if [ ${#row[@]} -eq 5 ]; then
            r=$((i / 3))
            pamcat -leftright "${row[@]}" > "$work/row-$r.ppm"
            if [ ${#rows[@]} -ne 0 ]; then
                ppmmake black 603 9 > "$work/gap-h.ppm"
                rows+=("$work/gap-h.ppm")
            fi
            rows+=("$work/row-$r.ppm")
            row=()
        fi
    done
    pamcat -topbottom "${rows[@]}" | pamtopnm > "$work/$name.ppm"
    save "$name"
}

# open TILE: from the home screen, Tab to the TILE-th calculator and press Space; then wait
# for the ad stand-in to load, so that every solve shows it and it is closed the same way.
open() {
    local i
    for i in $(seq "$1"); do keys Tab; done
    keys space
    pause 1.6
}

# --- The desktop pictures: one function each, named after its file. ---

shot_inicio() { start en; shot inicio; }
shot_es_inicio() { start es; shot es-inicio; }

# quadratic A B C: typed into the three fields, Tab between them, then a click on Solve; the ad
# stand-in covers the start of the working and is closed once the working has run behind it.
quadratic() {
    type_tab "$1" "$2" "$3"
    click 98 152
    pause 3
}

type_tab() {
    local t first=1
    for t in "$@"; do
        [ $first = 1 ] || keys Tab
        first=0
        xdotool type --delay 40 -- "$t"
    done
}

# fractions A B C D OPERATION: the four fields clicked and typed, the operation picked from its
# list with the arrow keys (0 multiplication, 1 addition, 2 subtraction, 3 division), Solve.
# The fields' places: a portrait window 390 wide, or a landscape one (FRACTIONS_WIDE=1).
fractions() {
    local left=91 right=298 top=96 bottom=154 solve_x=305 solve_y=216 i
    if [ "${FRACTIONS_WIDE:-0}" = 1 ]; then
        left=80 right=288 top=90 bottom=148 solve_x=294 solve_y=212
    fi
    click $left $top && xdotool type -- "$1"
    click $left $bottom && xdotool type -- "$2"
    click $right $top && xdotool type -- "$3"
    click $right $bottom && xdotool type -- "$4"
    keys Tab
    for i in $(seq "$5"); do keys Down; done
    click $solve_x $solve_y
}

# ruffini DEGREE COEFFICIENT...: the degree picked from its list with the arrow keys, the
# coefficients typed with Enter between them; Enter moves on past the unused fields.
ruffini() {
    local degree=$1 i
    shift
    click 117 84
    for i in $(seq $((6 - degree))); do keys Down; done
    keys Return
    click 51 164
    type_each "$@"
}

# The quadratic screen, 390 × 780 unless the caption says otherwise.
quadratic_shot() {
    local name=$1 language=$2
    shift 2
    start "$language"
    open 3
    quadratic "$@"
    close_ad
}
shot_quadratic_radical_portrait() {
    quadratic_shot quadratic-radical-portrait en 3 2 -2
    wheel 195 400 -10
    shot quadratic-radical-portrait
}
shot_quadratic_answer_line() { quadratic_shot quadratic-answer-line en 3 2 -2; shot quadratic-answer-line; }
shot_quadratic_rational_portrait() { quadratic_shot quadratic-rational-portrait en 1 -5 6; shot quadratic-rational-portrait; }
shot_quadratic_double_portrait() { quadratic_shot quadratic-double-portrait en 1 -2 1; shot quadratic-double-portrait; }
shot_quadratic_none_portrait() { quadratic_shot quadratic-none-portrait en 1 1 1; shot quadratic-none-portrait; }
shot_quadratic_radical_landscape() {
    start en 780 390
    open 3
    type_tab 3 2 -2
    click 497 92
    pause 3
    close_ad
    shot quadratic-radical-landscape
}
shot_es_segundo_grado() { quadratic_shot es-segundo-grado es 3 2 -2; shot es-segundo-grado; }
shot_es_anuncio() {
    start es
    open 3
    quadratic 3 2 -2
    shot es-anuncio
}
shot_fit_quadratic_320x480() {
    start es 320 480
    open 3
    type_tab 3 2 -2
    click 80 203
    pause 3
    close_ad
    shot fit-quadratic-320x480
}
shot_fit_quadratic_scale2() {
    start es 720 1280 2
    open 3
    type_tab 3 2 -2
    click 90 204
    pause 3
    close_ad
    shot fit-quadratic-scale2
}

# The Ruffini screen turns the window to landscape, 780 × 390.
# ruffini_roots ROOT...: each trial root typed into the field for it, Enter divides; the next
# field has the focus once the division is written.
ruffini_roots() {
    click 49 246
    local root
    for root in "$@"; do
        type_each "$root"
        pause 3.5
    done
}
divisor_lists() {
    click 683 88
    click 683 144
    pause 1.5
}
shot_ruffini_first_division() {
    start en
    open 2
    ruffini 6 1 0 -14 0 49 0 -36
    divisor_lists
    ruffini_roots 1
    shot ruffini-first-division
}
shot_ruffini_worked() {
    start en
    open 2
    ruffini 6 1 0 -14 0 49 0 -36
    divisor_lists
    ruffini_roots 1 2 3 -1
    shot ruffini-worked
}
shot_ruffini_divisors() {
    start en
    open 2
    ruffini 4 50400 0 0 0 -18
    divisor_lists
    ruffini_roots 5
    shot ruffini-divisors
}
shot_ruffini_answer_line() {
    start en
    open 2
    ruffini 6 2 -7 -7 35 -7 -28 12
    ruffini_roots 1/2 1 -1 2
    shot ruffini-answer-line
}
shot_es_ruffini() {
    start es
    open 2
    ruffini 3 1 -6 11 -6
    divisor_lists
    ruffini_roots 1
    shot es-ruffini
}
# Solve the quotient follows the trial root's field in the Tab order; the quadratic screen
# opens with the quotient typed in, and Solve is clicked there.
shot_es_quadratic_factorised() {
    start es 1560 780 2
    open 2
    ruffini 3 2 -6 2 2
    ruffini_roots 1
    keys Tab space
    pause 1.6
    click 497 92
    pause 3
    close_ad
    shot es-quadratic-factorised
}
# At 480 × 320 the page opens scrolled down to the last coefficient: the wheel brings the first
# into view; the trial root's field is under the greyed ones.
shot_fit_ruffini_480x320() {
    start es 480 320
    open 2
    click 107 84
    keys Down Down Down Return
    wheel 150 250 -5
    click 51 220
    type_each 1 -6 11 -6
    click 383 144
    click 383 88
    pause 1.5
    click 42 292
    type_each 1
    pause 3.5
    shot fit-ruffini-480x320
}

# The fractions screen.
fractions_shot() {
    local name=$1 language=$2
    shift 2
    start "$language"
    open 1
    fractions "$@"
    pause 3
    close_ad
    shot "$name"
}
shot_fractions_multiply() { fractions_shot fractions-multiply en 2 3 9 4 0; }
shot_fractions_add_common_denominator() { fractions_shot fractions-add-common-denominator en 1 4 1 4 1; }
shot_fractions_subtract() { fractions_shot fractions-subtract en 3 4 1 6 2; }
shot_fractions_divide() { fractions_shot fractions-divide en 2 3 4 9 3; }
shot_fractions_answer_line() { fractions_shot fractions-answer-line en 1 2 7 7 0; }
shot_es_fracciones() { fractions_shot es-fracciones es 1 4 1 6 1; }
# Part-way: the ad closed at once, the picture taken while the values still appear.
shot_fractions_divide_midway() {
    start en
    open 1
    fractions 2 3 4 9 3
    close_ad 0
    snap fractions-divide-midway
}
shot_fractions_landscape_add() {
    start en 780 390
    open 1
    FRACTIONS_WIDE=1 fractions -1234.56 7 25 -48 1
    pause 3
    close_ad
    shot fractions-landscape-add
}

# The determinant: Enter moves from entry to entry and solves on the last; the step panel
# turns the window to landscape.
determinant() {
    type_each 2 -1 3 1 4 2 5 0 1
}
shot_determinant_start() { start en; open 4; shot determinant-start; }
shot_determinant_start_landscape() { start en 780 390; open 4; shot determinant-start-landscape; }
shot_determinant_steps() {
    start en
    open 4
    determinant
    pause 5
    close_ad
    shot determinant-steps
}
# The ad follows the finished working here; 0.9 s after the press the determinant is written
# and the products are not yet.
shot_determinant_steps_early() {
    start en
    open 4
    type_each 2 -1 3 1 4 2 5 0
    xdotool type -- 1
    xdotool key Return
    pause 0.9
    snap determinant-steps-early
}
shot_es_sarrus() {
    start es
    open 4
    determinant
    pause 5
    close_ad
    shot es-sarrus
}
shot_fit_determinant_scale2() {
    start es 1280 720 2
    open 4
    determinant
    pause 5
    close_ad
    shot fit-determinant-scale2
}

# The area screen: the shape chooser's tiles, three a row.
choose_shape() {
    local tile=$1
    click 325 88
    pause 0.8
    click $((73 + (tile % 3) * 122)) $((185 + (tile / 3) * 124))
    pause 0.8
}
# area TILE VALUE...: the shape chosen (0 triangle … 8 parallelogram, none for the triangle the
# screen opens on), its values typed with Enter between them; Enter on the last calculates.
area() {
    local tile=$1
    shift
    [ "$tile" = - ] || choose_shape "$tile"
    type_each "$@"
    pause 3
    close_ad
}
shot_area_trapezoid_area() { start en; open 5; area 7 6 4 3; shot area-trapezoid-area; }
shot_area_chooser() { start en; open 5; click 325 88; pause 1; shot area-chooser; }
shot_es_area_figuras() { start es; open 5; click 325 88; pause 1; shot es-area-figuras; }
shot_es_area() { start es; open 5; area - 6 4; shot es-area; }
shot_area_landscape_trapezoid_area() {
    start en 780 390
    open 5
    click 330 86
    pause 0.8
    click 390 296
    pause 0.8
    type_each 6 4 3
    pause 3
    close_ad
    shot area-landscape-trapezoid-area
}
# The nine shapes, each in a window of its own, then put side by side.
all_shapes() {
    local mode=$1 tile=0 values typed names=()
    shift
    for values in "$@"; do
        start en
        open 5
        choose_shape $tile
        if [ "$mode" = perimeter ]; then
            click 168 340
            keys Tab
        fi
        read -ra typed <<< "$values"
        type_each "${typed[@]}"
        pause 3
        close_ad
        hold "area-$mode-$tile"
        names+=("area-$mode-$tile")
        tile=$((tile + 1))
    done
    montage "area-all-${mode}s" "${names[@]}"
}
shot_area_all_areas() { all_shapes area "3 4" "2.5" "3 4.5" "1000" "6 4" "10 2" "12.5 3" "6 4 3" "2.5 3"; }
shot_area_all_perimeters() {
    all_shapes perimeter "3 4 5.5" "2.5" "2 3" "10" "2.5" "2.5" "2.5" "6 4 3.5 3.25" "2.25 3"
}
shot_fit_area_740x360() { start es 740 360; open 5; type_each 6 4; pause 3; close_ad; shot fit-area-740x360; }

desktop_names() { declare -F | sed -n 's/^declare -f shot_//p' | tr _ -; }

main() {
    local mode=all names=() desktop=() web=() name
    for name in "$@"; do
        case $name in
            --desktop) mode=desktop ;;
            --web) mode=web ;;
            -h | --help) sed -n '4,15p' "$0" | sed 's/^# \{0,1\}//'; return 0 ;;
            web-*) web+=("$name") ;;
            *) desktop+=("$name") ;;
        esac
    done
    if [ ${#desktop[@]} -eq 0 ] && [ ${#web[@]} -eq 0 ]; then
        mapfile -t desktop < <(desktop_names)
        web=(all)
    fi
    [ "$mode" = web ] && desktop=()
    [ "$mode" = desktop ] && web=()
    work=$(mktemp -d)
    trap cleanup EXIT
    mkdir -p "$out"
    if [ ${#desktop[@]} -ne 0 ]; then
        need Xvfb xdotool xwd xwdtopnm pamsumm pamscale pamcat ppmmake pnmtopng optipng bc
        [ -x "$app" ] || { echo "screenshots: build the app first: $app" >&2; exit 1; }
        for name in "${desktop[@]}"; do
            declare -F "shot_${name//-/_}" > /dev/null || { echo "screenshots: no picture $name" >&2; exit 1; }
        done
        start_xvfb
        for name in "${desktop[@]}"; do "shot_${name//-/_}"; done
        stop
    fi
    if [ ${#web[@]} -ne 0 ]; then
        need node npm python3 cmake
        [ -f "$here/build/wasm/CMakeCache.txt" ] || (cd "$here" && cmake --preset wasm)
        # The preset carries the environment emscripten's optimiser needs (NODE_PATH).
        (cd "$here" && cmake --build --preset wasm --target pasoapaso_web_app -j "${PASOAPASO_JOBS:-$(nproc)}")
        python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$here/build/wasm/web" > "$work/http.log" 2>&1 &
        http_pid=$!
        local port=""
        for _ in $(seq 100); do
            port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$work/http.log" | head -n 1)
            [ -n "$port" ] && break
            sleep 0.1
        done
        [ -n "$port" ] || { echo "screenshots: the web server did not start" >&2; exit 1; }
        NODE_PATH="$(npm root -g)" node "$here/tests/web/screenshots.js" "http://127.0.0.1:$port/" "$work"
        for name in "$work"/web-*.png; do
            [ "${web[0]}" = all ] || [[ " ${web[*]} " == *" $(basename "$name" .png) "* ]] || continue
            optipng -quiet -o2 -strip all -clobber -out "$out/$(basename "$name")" "$name"
            echo "$out/$(basename "$name")"
        done
        kill "$http_pid"
        http_pid=""
    fi
}

main "$@"
