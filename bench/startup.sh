#!/usr/bin/env bash
# Start-up of Zindara against a logic-free replica of its main window and a bare Qt window,
# alternating run by run, each under damage_watch on a private Xvfb: from exec to the first
# pixels the X server draws and to the settled frame, the CPU time and the private memory.
# Once with no window manager and once under openbox, each with and without a D-Bus session.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
# shellcheck source=bench/typical_user.sh
. "$(dirname "${BASH_SOURCE[0]}")/typical_user.sh"
build=$(realpath "${1:-build}")
runs=${2:-15}
watch=$build/bench/damage_watch
if [ ! -x "$watch" ]; then
    echo "$watch is missing: install libxcb-damage0-dev and build again" >&2
    exit 1
fi

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# Zindara as a user starts it, with a year of history. Its journal comes with the first
# run.
mkdir -m 700 "$scratch/runtime"
typical_user_copy "$build" "$scratch/zindara" 12

names=(zindara replica bare)
declare -A command=(
    [zindara]="$scratch/zindara/zindara"
    [replica]="$build/bench/main_window_replica"
    [bare]="$build/bench/bare_window"
)
# The same surroundings for all three: English, the X display, no inherited session.
run_env=(env -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u DBUS_SESSION_BUS_ADDRESS
    LANG=en_US.UTF-8 XDG_RUNTIME_DIR="$scratch/runtime")

# Waits until the test `$2...` holds, as long as the process `$1` that makes it hold runs.
await() {
    local pid=$1
    shift
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || { echo "startup.sh: $* never came" >&2; exit 1; }
        sleep 0.05
    done
}

start_display() {
    rm -f "$scratch/display"
    Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$scratch/display" >/dev/null 2>&1 &
    pids+=($!)
    await $! test -s "$scratch/display"
    DISPLAY=:$(head -n 1 "$scratch/display")
    export DISPLAY
}

managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_openbox() {
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    # Managing once it names itself on the root window.
    await $! managed
}

start_bus() {
    dbus-daemon --session --nofork --address="unix:path=$scratch/bus" 2>/dev/null &
    pids+=($!)
    await $! test -S "$scratch/bus"
    bus=(DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/bus")
}

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One block of the table: a column for each of `keys`, in `unit`, the medians of the three
# programs, Zindara's ratios to the other two, and the goals.
table() {
    local unit=$1 format=$2
    shift 2
    local keys=() titles=() goals=()
    while [ $# -gt 0 ]; do
        keys+=("$1") titles+=("$2") goals+=("$3")
        shift 3
    done
    printf '  %-20s' ""
    printf ' %16s' "${titles[@]}"
    echo
    for name in "${names[@]}"; do
        printf '  %-20s' "$name"
        for key in "${keys[@]}"; do
            if [ -n "${m[$name.$key]:-}" ]; then
                # shellcheck disable=SC2059 # the format is the caller's
                printf ' %12s %-3s' "$(printf "$format" "${m[$name.$key]}")" "$unit"
            else
                printf ' %16s' "no run"
            fi
        done
        echo
    done
    for base in replica bare; do
        printf '  %-20s' "zindara / $base"
        for key in "${keys[@]}"; do
            printf ' %16s' "$(awk -v a="${m[zindara.$key]:-0}" -v b="${m[$base.$key]:-0}" \
                'BEGIN { if (a > 0 && b > 0) printf "%.2fx", a / b; else printf "-" }')"
        done
        echo
    done
    printf '  %-20s' "goal, / replica"
    printf ' %16s' "${goals[@]}"
    echo
}

# Runs the three programs `runs` times, in turn, after one round that warms the caches.
measure() {
    local title=$1
    declare -A figures=()
    local dropped=""
    for round in $(seq 0 "$runs"); do
        for k in 0 1 2; do
            # Each round starts with the next program, so that none always follows another.
            local name=${names[$(((round + k) % 3))]}
            local line
            line=$("${run_env[@]}" "${bus[@]}" "$watch" "${command[$name]}" 2>/dev/null) || true
            sleep 0.2
            [ "$round" -eq 0 ] && continue
            if [[ $line != first_pixels_ms=* ]]; then
                dropped+="  dropped: $name, run $round: ${line#dropped=}"$'\n'
                continue
            fi
            for pair in $line; do figures[$name.${pair%%=*}]+="${pair#*=} "; done
        done
    done
    declare -A m=()
    for key in "${!figures[@]}"; do m[$key]=$(median <<<"${figures[$key]}"); done
    echo "$title: medians of $runs runs each, alternating, after one round to warm up"
    printf '%s' "$dropped"
    table ms %.1f first_pixels_ms "first pixels" "<= 1.00x" settled_ms "settled frame" \
        "<= 1.00x" settled_cpu_ms "CPU to settle" "<= 1.00x" cpu_ms "CPU to exit" "<= 1.00x"
    table KiB %.0f private_kib "private" "<= 1.05x" private_dirty_kib "private dirty" "<= 1.05x" \
        pss_kib "PSS" "" peak_rss_kib "peak RSS" ""
    echo
}

# Other work on the machine slows all three alike, but shows in the times.
echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
echo
for manager in none openbox; do
    start_display
    place="no window manager"
    if [ "$manager" = openbox ]; then
        start_openbox
        place="under openbox"
    fi
    bus=()
    measure "$place, no D-Bus session"
    start_bus
    measure "$place, D-Bus session"
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    pids=()
    rm -f "$scratch/bus"
done
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
