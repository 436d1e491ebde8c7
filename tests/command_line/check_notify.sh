#!/usr/bin/env bash
# `zindara notify` against a real notification server, dunst, on a private session bus and a
# virtual display: what the server was sent (recorded by dbus-monitor) and what it shows,
# each event once across runs, nothing when nothing is due, and a clean exit where there is
# no notification service or no session bus. Exits 77, saying why, where a tool is missing.
# Usage: check_notify.sh PROGRAM
set -uo pipefail
program=$1

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}
for tool in dbus-daemon:dbus-daemon dbus-run-session:dbus-bin dbus-monitor:dbus-bin \
    dbus-send:dbus-bin dunst:dunst dunstctl:dunst xvfb-run:xvfb xauth:xauth; do
    command -v "${tool%%:*}" >/dev/null || skip "${tool%%:*} is not installed (package ${tool#*:})"
done

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { local what=$1; shift; "$@" || fail "$what"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/bin" "$work/home" "$work/runtime"
cp "$program" "$work/bin/zindara"
touch "$work/bin/zindara.portable"
settings=$work/bin/Zindara.INI

# A bus of its own that starts no service, so that the server is there only once started.
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF

day() { date -d "$1 days" +%Y-%m-%d; }
us_date() { date -d "$1 days" +%-m/%-d/%Y; }
# The settings with the last menstruation `$1` days ago, a 28-day cycle and goal `$2`.
write_settings() {
    printf '[LAST_MENSTRUATION]\nMDate=%s\nMDateLocale=en_US\n[CYCLE]\nmenses=5\nperiod=28\nluteal_phase=14\n[GOAL]\npregnant=%s\n' \
        "$(us_date "-$1")" "$2" >"$settings"
}
notify() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
        XDG_RUNTIME_DIR="$work/runtime" LC_ALL=en_US.UTF-8 "$work/bin/zindara" notify \
        >"$work/out" 2>"$work/err.all"
    local status=$?
    # Qt D-Bus 6.4 sometimes warns, on a busy machine, that its own argument types were
    # not yet registered when its bus thread first met them; that line is Qt's, not the
    # program's, whose own lines are checked as they are.
    grep -Ev '^Trying to construct an instance of an invalid type, type id: [0-9]+$' \
        "$work/err.all" >"$work/err"
    return $status
}
# The Notify calls the monitor saw: one line each, its arguments separated by "|".
sent_calls() {
    awk '/member=Notify$/ { if (call) print call; call = "."; next }
         call && /^   (string|uint32|int32)/ { sub(/^   [a-z0-9]+ /, ""); call = call "|" $0 }
         /^(method|signal|error)/ { if (call) print call; call = "" }
         END { if (call) print call }' "$work/monitor.log"
}

if [ "${2:-}" != inside ]; then
    # Without a session bus: one line, exit 0, nothing written.
    write_settings 26 false
    before=$(cat "$settings")
    DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus notify
    status=$?
    check "without a bus notify exits 0 (it exited $status)" test "$status" -eq 0
    check "without a bus one line says so: $(cat "$work/err")" \
        test "$(cat "$work/err")" = "No session bus: the reminder was not shown"
    check "without a bus nothing is written" test "$(cat "$settings")" = "$before"

    xvfb-run -a -s '-screen 0 640x480x24' \
        dbus-run-session --config-file="$work/bus.conf" -- bash "$0" "$program" inside "$work"
    exit $?
fi

work=$3
settings=$work/bin/Zindara.INI
# A menstruation due in two days, the reminder's default, and no server yet.
write_settings 26 false
before=$(cat "$settings")
notify
status=$?
check "without a server notify exits 0 (it exited $status)" test "$status" -eq 0
check "without a server one line says so: $(cat "$work/err")" test "$(cat "$work/err")" = \
    "No notification service on the session bus: the reminder was not shown"
check "without a server nothing is written" test "$(cat "$settings")" = "$before"

dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications'" \
    "type='method_return'" >"$work/monitor.log" 2>&1 &
monitor=$!
# Watching once it has taken its place on the bus, which it reports as its name lost.
for _ in $(seq 100); do
    grep -q 'member=NameLost' "$work/monitor.log" && break
    sleep 0.1
done

# Its notifications stay until the test answers them, however slow the machine.
mkdir -p "$work/home/.config/dunst"
printf '[urgency_low]\ntimeout = 0\n[urgency_normal]\ntimeout = 0\n[urgency_critical]\ntimeout = 0\n' \
    >"$work/home/.config/dunst/dunstrc"
HOME=$work/home XDG_RUNTIME_DIR=$work/runtime dunst >"$work/dunst.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null |
        grep -q 'boolean true' && break
    sleep 0.1
done

# notify in the background until the server shows what it sent (or notify ends), then
# `answer`'s arguments run; its exit status in $status, and the record as it stood before
# the answer in $recorded. The notifications shown add to $shown; none is left displayed.
shown=0
notify_answered() {
    notify &
    local run=$! try
    for try in $(seq 100); do
        kill -0 "$run" 2>/dev/null || break
        [ "$(dunstctl count displayed)" -gt 0 ] && break
        sleep 0.1
    done
    # Written as soon as it was sent, so that a stop while it waits sends it no second time.
    for try in $(seq 100); do
        grep -q '^\[REMINDER\]$' "$settings" && break
        kill -0 "$run" 2>/dev/null || break
        sleep 0.1
    done
    recorded=$(sed -n '/^\[REMINDER\]$/,$p' "$settings")
    shown=$((shown + $(dunstctl count displayed)))
    "$@"
    wait "$run"
    status=$?
    dunstctl close-all
}
closed() { dunstctl close; }
stopped() { kill "$run"; }

notify_answered closed
check "notify exits 0 with a server once the notification is closed (it exited $status): $(cat "$work/err")" \
    test "$status" -eq 0 -a -z "$(cat "$work/err")"
check "the menstruation is remembered while notify waits: $recorded" \
    grep -qx "menstruation_sent=$(day 2)" <<<"$recorded"
notify_answered
check "a second run is quiet: $(cat "$work/err")" test "$status" -eq 0 -a -z "$(cat "$work/err")"
after_two=$(cat "$settings")
# What is not due sends nothing: a menstruation 23 days ahead, the goal to avoid pregnancy.
write_settings 5 false
quiet=$(cat "$settings")
notify_answered
check "nothing due writes nothing" test "$(cat "$settings")" = "$quiet"
# The fertile days begin today, for the goal to conceive; their first day from the list.
write_settings 0 true
first_fertile=$(env -u DISPLAY HOME="$work/home" LC_ALL=en_US.UTF-8 "$work/bin/zindara" list --format tsv |
    awk -F '\t' '$2 ~ /^[gGoBb]$/ { print NR - 1; exit }')
write_settings "$first_fertile" true
# Stopped while it waits, as the timer's service may be; a next run sends nothing again.
notify_answered stopped
check "the fertile days' run is quiet: $(cat "$work/err")" test -z "$(cat "$work/err")"
notify_answered
check "after a stop a next run is quiet: $(cat "$work/err")" \
    test "$status" -eq 0 -a -z "$(cat "$work/err")"
fertile_settings=$(cat "$settings")
kill "$monitor" 2>/dev/null
wait "$monitor" 2>/dev/null

due=$(us_date 2)
expected="Zindara|0|org.example.Zindara|Menstruation due on $due|The next menstruation is expected in 2 days.|-1
Zindara|0|org.example.Zindara|Fertile days from $(us_date 0)|The fertile days are expected from $(us_date 0) to"
calls=$(sent_calls | sed 's/^\.|//; s/"//g')
check "the server was sent the menstruation once, then the fertile days once: $calls" \
    test "$(head -n 1 <<<"$calls")" = "$(head -n 1 <<<"$expected")" -a \
    "$(wc -l <<<"$calls")" -eq 2 -a "$(tail -n 1 <<<"$calls" | cut -d '|' -f 1-5 | sed 's/ [^ ]*\.$//')" = \
    "$(tail -n 1 <<<"$expected")"
# The server's own answers, not the bus's: an id for each notification.
answers=$(awk '/^method return/ { server = $0 !~ /sender=org.freedesktop.DBus / ; next }
               server && /^   uint32 [1-9]/ { count++ } { server = 0 } END { print count + 0 }' \
    "$work/monitor.log")
check "the server answered each call with an id ($answers)" test "$answers" -eq 2
check "the server shows both ($shown)" test "$shown" -eq 2
offers=$(grep -A 1 '^      string "default"$' "$work/monitor.log" | grep -c '^      string "Open Zindara"$')
check "each notification offers the click that opens the program ($offers)" test "$offers" -eq 2
check "the notification names the program's desktop entry" \
    grep -q 'string "org.example.Zindara"' <(grep -A 3 'desktop-entry' "$work/monitor.log")
check "the sent menstruation is remembered: $after_two" \
    grep -qx "menstruation_sent=$(day 2)" <<<"$after_two"
check "the sent fertile days are remembered in the reminder's section" \
    test "$(sed -n '/^\[REMINDER\]$/,$p' <<<"$fertile_settings")" = \
    "$(printf '[REMINDER]\nfertile_days_sent=%s' "$(day 0)")"

# A click starts the program with no arguments: while notify waits, its file in the
# portable copy is replaced by one that records how it was started.
write_settings 27 false
cat >"$work/recorder" <<'RECORDER'
#!/bin/sh
# How it was started: the number of its arguments, then each.
printf '%s\n' "$#" "$@" >"${0%/*}/started.new" && mv "${0%/*}/started.new" "${0%/*}/started"
RECORDER
chmod +x "$work/recorder"
clicked() {
    cp "$work/recorder" "$work/bin/zindara.new" && mv "$work/bin/zindara.new" "$work/bin/zindara"
    dunstctl action 0
}
notify_answered clicked
check "notify exits 0 after a click (it exited $status): $(cat "$work/err")" \
    test "$status" -eq 0 -a -z "$(cat "$work/err")"
for _ in $(seq 100); do
    [ -e "$work/bin/started" ] && break
    sleep 0.1
done
check "the click started the program without arguments: $(cat "$work/bin/started" 2>&1)" \
    test "$(cat "$work/bin/started" 2>/dev/null)" = 0

kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
if [ "$failures" -ne 0 ]; then
    echo "--- monitor" >&2
    cat "$work/monitor.log" >&2
    echo "--- dunst" >&2
    cat "$work/dunst.log" >&2
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "notify checks passed"
