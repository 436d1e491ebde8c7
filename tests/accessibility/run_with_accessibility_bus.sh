#!/bin/sh
# Runs a command where a screen reader would meet the program: on an X server of its own
# (Xvfb), in a private D-Bus session that carries the accessibility bus of at-spi2-core,
# with Qt's bridge to that bus switched on. Exits 77, saying why, when a part is missing.
# usage: run_with_accessibility_bus.sh COMMAND [ARGUMENT...]
set -eu

skip() {
    echo "SKIPPED: the accessibility cases did not run: $*" >&2
    exit 77
}

# Inside the private session: bring up the accessibility bus, then run the command.
if [ -n "${ZINDARA_PRIVATE_SESSION:-}" ]; then
    # Qt joins the accessibility bus only once it runs, as it does beside a screen reader.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>"$XDG_RUNTIME_DIR/bus.log" || {
        cat "$XDG_RUNTIME_DIR/bus.log" >&2
        skip "at-spi2-core is not installed"
    }
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    exec "$@"
fi

for tool in Xvfb dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

work=$(mktemp -d) || skip "no temporary directory"
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and names it once it takes connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
server=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
        cat "$work/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done

# The session's services, the accessibility bus among them, keep their sockets here, apart
# from those of any other run.
DISPLAY=:$(cat "$work/display") XDG_RUNTIME_DIR="$work" ZINDARA_PRIVATE_SESSION=1
export DISPLAY XDG_RUNTIME_DIR ZINDARA_PRIVATE_SESSION
status=0
dbus-run-session -- sh "$0" "$@" || status=$?
exit "$status"
