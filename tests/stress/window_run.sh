#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
#
# window_run.sh APP: the app in a real X window (Xvfb, a display of its own; or display
# PASOAPASO_TEST_DISPLAY), outside any desktop session:
# - with no session bus, no process it started (a D-Bus daemon autolaunched for the
#   accessibility bridge, say) is left once it has gone;
# - with a session bus, the accessibility bridge still joins it;
# - no environment variable turns it into a benchmark that quits after its first frame;
# - its title is the app's name as people read it.
set -uo pipefail
app="$1"
if ! command -v Xvfb >/dev/null || ! command -v xwininfo >/dev/null || ! command -v xprop >/dev/null; then
    echo "needs Xvfb, xwininfo and xprop"
    exit 77
fi
work="$(mktemp -d)"
pids=()
# shellcheck disable=SC2317  # called by the trap below
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

# The server says its display once it takes connections. Left to itself it picks a free one
# and takes its lock in the same step: runs side by side (several test runs on one machine)
# each get a display of their own, where looking for a free number first raced with them.
if [ -n "${PASOAPASO_TEST_DISPLAY:-}" ]; then
    Xvfb ":$PASOAPASO_TEST_DISPLAY" -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$work/display" >/dev/null 2>"$work/xvfb" &
else
    Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$work/display" >/dev/null 2>"$work/xvfb" &
fi
xvfb_pid=$!
pids+=("$xvfb_pid")
for _ in $(seq 600); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "FAIL: Xvfb did not start: $(head -c 500 "$work/xvfb")"
    exit 1
fi
display=":$(head -n 1 "$work/display")"
export DISPLAY="$display"
# A real window: the test presets choose the offscreen platform for every other test.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# A stand-in for dbus-launch where the real one is missing: it leaves a process behind, as the
# real one leaves a bus daemon.
mkdir -p "$work/bin"
cat >"$work/bin/dbus-launch" <<'FAKE'
#!/bin/sh
setsid sleep 600 </dev/null >/dev/null 2>&1 &
exit 1
FAKE
chmod +x "$work/bin/dbus-launch"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Waits until the app's window is on screen, its id in $window; false if it never is.
shown() {
    for _ in $(seq 600); do
        window="$(xwininfo -root -tree 2>/dev/null | awk '/\("pasoapaso" "pasoapaso"\)/ {print $1; exit}')"
        [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q IsViewable && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Processes whose environment holds this run's token: the app and whatever it started.
marked() {
    local p
    for p in /proc/[0-9]*; do
        grep -qxz "PASOAPASO_TEST_TOKEN=$1" "$p/environ" 2>/dev/null && echo "${p#/proc/}"
    done
}

# Fails if a process of the token is still running 5 s on, and ends it. What the app started
# may take a moment to go on a loaded machine; what stays that long is left behind.
nothing_left() {
    local left="" p
    for _ in $(seq 50); do
        left="$(marked "$1")"
        [ -z "$left" ] && return 0
        sleep 0.1
    done
    fail "left running $2: $(for p in $left; do tr '\0' ' ' <"/proc/$p/cmdline"; echo; done)"
    for p in $left; do kill "$p" 2>/dev/null; done
}

# 1. No session bus at all.
token="nobus-$$"
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS PATH="$work/bin:$PATH" XDG_RUNTIME_DIR="$work" \
    XDG_CACHE_HOME="$work/cache" PASOAPASO_TEST_TOKEN="$token" PASOAPASO_BENCH_FIRST_FRAME=1 \
    "$app" >"$work/out" 2>"$work/err" &
app_pid=$!
pids+=("$app_pid")
if shown "$app_pid"; then
    sleep 1
    kill -0 "$app_pid" 2>/dev/null || fail "the app quit by itself after its first frame"
    [ -s "$work/out" ] && fail "the app printed: $(head -c 200 "$work/out")"
    # People read the app's name, not the executable's, and Qt appends nothing to it.
    title="$(xprop -id "$window" _NET_WM_NAME 2>&1)"
    [ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Paso a paso"' ] || fail "the window's title: $title"
else
    fail "the window never showed: $(head -c 500 "$work/err")"
fi
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
nothing_left "$token" "after the app"

# 2. A session bus: the accessibility bridge joins it (one more connection while the app runs),
# and whatever the bus starts for it is gone with the bus.
if command -v dbus-daemon >/dev/null && command -v dbus-send >/dev/null; then
    token="bus-$$"
    bus="$(env PASOAPASO_TEST_TOKEN="$token" XDG_RUNTIME_DIR="$work" XDG_CACHE_HOME="$work/cache" \
        dbus-daemon --session --fork --print-address=1 --print-pid=1 --nopidfile | tr '\n' ' ')"
    address="${bus%% *}"
    bus_pid="$(awk '{print $2}' <<<"$bus")"
    pids+=("$bus_pid")
    connections() {
        DBUS_SESSION_BUS_ADDRESS="$address" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.ListNames | grep -c '":1\.'
    }
    before="$(connections)"
    env DBUS_SESSION_BUS_ADDRESS="$address" XDG_RUNTIME_DIR="$work" XDG_CACHE_HOME="$work/cache" \
        PASOAPASO_TEST_TOKEN="$token" "$app" >/dev/null 2>"$work/err2" &
    app_pid=$!
    pids+=("$app_pid")
    if shown "$app_pid"; then
        during=0
        # The bridge joins once the event loop runs, which a loaded machine delays.
        for _ in $(seq 300); do
            during="$(connections)"
            [ "$during" -gt "$before" ] && break
            sleep 0.1
        done
        [ "$during" -gt "$before" ] || fail "the app never joined the session bus ($before connections before, $during while it ran)"
    else
        fail "the window never showed on a session bus: $(head -c 500 "$work/err2")"
    fi
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    kill "$bus_pid" 2>/dev/null
    nothing_left "$token" "after the app and its bus"
else
    echo "no dbus-daemon: the session-bus case is not checked"
fi

# 3. No XDG_RUNTIME_DIR: no warning of Qt's about it, and nothing left in the temporary
# directory, even when the run ends by a signal.
mkdir -p "$work/tmp"
env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS TMPDIR="$work/tmp" XDG_CACHE_HOME="$work/cache" \
    "$app" >/dev/null 2>"$work/err3" &
app_pid=$!
pids+=("$app_pid")
shown "$app_pid" || fail "the window never showed without XDG_RUNTIME_DIR: $(head -c 500 "$work/err3")"
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
grep -q "XDG_RUNTIME_DIR" "$work/err3" && fail "without XDG_RUNTIME_DIR the app printed: $(head -c 300 "$work/err3")"
left="$(ls -A "$work/tmp")"
[ -z "$left" ] || fail "without XDG_RUNTIME_DIR the run left in the temporary directory: $left"

[ "$failures" -eq 0 ] && echo "the window run left nothing behind"
exit $((failures > 0))
