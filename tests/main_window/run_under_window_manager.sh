#!/bin/sh
# Runs a test binary on a real X server with a window manager that frames its windows,
# where a window's frame is known only after it is shown. Xvfb gives the server on a
# display nobody else uses, openbox the frames. Exits 77, saying why, when either is
# missing.
# usage: run_under_window_manager.sh TEST-BINARY
set -eu
binary=$1

skip() {
    echo "SKIPPED: the window manager cases did not run: $*" >&2
    exit 77
}

for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

work=$(mktemp -d) || skip "no temporary directory"
server=
manager=
cleanup() {
    for process in $manager $server; do
        kill "$process" 2>/dev/null && wait "$process" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Waits, a tenth of a second at a time, until the command succeeds or process $1 ends.
wait_for() {
    process=$1
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -le 100 ] && kill -0 "$process" 2>/dev/null || return 1
        sleep 0.1
    done
}

# The server picks a free display itself and names it once it takes connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
server=$!
if ! wait_for "$server" test -s "$work/display"; then
    cat "$work/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    exit 1
fi
DISPLAY=:$(cat "$work/display")
export DISPLAY

# The window manager's settings and caches stay in the scratch directory.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
    XDG_RUNTIME_DIR="$work"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if ! wait_for "$manager" managing; then
    cat "$work/openbox.log" >&2
    echo "openbox did not start" >&2
    exit 1
fi

status=0
QT_QPA_PLATFORM=xcb "$binary" || status=$?
exit "$status"
