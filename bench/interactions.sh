#!/usr/bin/env bash
# Real clicks through Zindara's main window, each timed to the settled repaint: the goal,
# a day, the month arrows, the list, the settings dialog and the History window with 60
# past dates. interaction_watch runs Zindara on a private Xvfb with no window manager.
#   bench/interactions.sh [BUILD_DIR] [RUNS]
set -euo pipefail
# shellcheck source=bench/typical_user.sh
. "$(dirname "${BASH_SOURCE[0]}")/typical_user.sh"
build=$(realpath "${1:-build}")
runs=${2:-30}
watch=$build/bench/interaction_watch
if [ ! -x "$watch" ]; then
    echo "$watch is missing: install libxcb-xtest0-dev and libxcb-damage0-dev and build again" >&2
    exit 1
fi

scratch=$(mktemp -d)
display_pid=
cleanup() {
    [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# Zindara as a user starts it, with 60 past first days.
mkdir -m 700 "$scratch/runtime"
typical_user_copy "$build" "$scratch/zindara" 60

Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$scratch/display" >/dev/null 2>&1 &
display_pid=$!
until [ -s "$scratch/display" ]; do
    kill -0 "$display_pid" 2>/dev/null || { echo "interactions.sh: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done

echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
env -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u DBUS_SESSION_BUS_ADDRESS \
    LANG=en_US.UTF-8 XDG_RUNTIME_DIR="$scratch/runtime" DISPLAY=":$(head -n 1 "$scratch/display")" \
    "$watch" "$runs" "$scratch/zindara/zindara" 2>"$scratch/program.log" ||
    { cat "$scratch/program.log" >&2; exit 1; }
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
