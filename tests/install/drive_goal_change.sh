#!/usr/bin/env bash
# Run under an X server (xvfb-run): starts PROGRAM, clicks "Avoid pregnancy" with the
# mouse, opens the help with Alt+H and checks that it shows a page of the help file,
# then quits with Alt+Q and waits for the program to end.
# Usage: drive_goal_change.sh PROGRAM LOG
set -uo pipefail
program=$1 log=$2

"$program" >"$log" 2>&1 &
pid=$!
fail() {
    echo "FAIL: $*" >&2
    kill "$pid" 2>/dev/null
    exit 1
}
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Fertility Calendar$' | head -n 1)
[ -n "$window" ] || fail "the main window did not appear"

# The goal group lies at 24,405 in the window and its second button 88,12 inside it.
xdotool mousemove --window "$window" 140 425 click 1 || fail "xdotool could not click"
xdotool windowfocus --sync "$window" key alt+h || fail "xdotool could not press Alt+H"
help=$(timeout 30 xdotool search --sync --name '^Zindara Help - ' | head -n 1)
[ -n "$help" ] || fail "Alt+H opened no page of the help file"
echo "help window: $(xdotool getwindowname "$help")"

xdotool windowfocus --sync "$window" key alt+q || fail "xdotool could not press Alt+Q"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after Alt+Q"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || { cat "$log" >&2; echo "FAIL: the program ended with status $status" >&2; exit 1; }
