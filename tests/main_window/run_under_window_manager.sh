#!/bin/sh
# Runs a test binary on a real X server with a window manager that frames its windows,
# where a window's frame is known only after it is shown. Xvfb gives the server on a
# free display, openbox the frames. Exits 77, saying why, when either is missing.
# usage: run_under_window_manager.sh TEST-BINARY
set -eu
binary=$1

skip() {
    echo "SKIPPED: the window manager cases did not run: $*" >&2
    exit 77
}

for tool in xvfb-run openbox xprop; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

work=$(mktemp -d) || skip "no temporary directory"
trap 'rm -rf "$work"' EXIT

# The window manager's settings and caches stay in the scratch directory.
cat >"$work/session" <<'SESSION'
#!/bin/sh
set -eu
openbox --sm-disable >"$HOME/openbox.log" 2>&1 &
manager=$!
trap 'kill $manager 2>/dev/null || true' EXIT
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 $manager 2>/dev/null; then
        echo "openbox did not start:" >&2
        cat "$HOME/openbox.log" >&2
        exit 1
    fi
    sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
SESSION
chmod +x "$work/session"

HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work \
    xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
    "$work/session" "$binary"
