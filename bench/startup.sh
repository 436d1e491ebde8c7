#!/usr/bin/env bash
# Start-up time (launch to first painted frame) and peak memory of Zindara against a bare
# Qt window of the same size, and against that window with one line of text, alternating,
# on a real X display (Xvfb when none is set).
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=:77
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb' EXIT
    sleep 1
fi

programs=(zindara_startup bare_window label_window)
declare -A times memory
for _ in $(seq "$runs"); do
    for program in "${programs[@]}"; do
        read -r ms kib < <(ZINDARA_LAUNCH_NS=$(date +%s%N) "$build/bench/$program" 2>/dev/null |
            sed -n 's/^startup_ms=\([0-9.]*\) peak_kib=\([0-9]*\)$/\1 \2/p')
        times[$program]+="$ms "
        memory[$program]+="$kib "
    done
done

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }

z_ms=$(median <<<"${times[zindara_startup]}") z_kib=$(median <<<"${memory[zindara_startup]}")
b_ms=$(median <<<"${times[bare_window]}") b_kib=$(median <<<"${memory[bare_window]}")
l_ms=$(median <<<"${times[label_window]}") l_kib=$(median <<<"${memory[label_window]}")
echo "runs each, alternating:  $runs"
echo "start-up, median:        zindara $z_ms ms, bare window $b_ms ms, window with one label $l_ms ms"
echo "peak memory, median:     zindara $z_kib KiB, bare window $b_kib KiB, window with one label $l_kib KiB"
echo "ratios to the bare window:      start-up $(ratio "$z_ms" "$b_ms") (goal 1.25), memory $(ratio "$z_kib" "$b_kib") (goal 1.30)"
echo "ratios to the one-label window: start-up $(ratio "$z_ms" "$l_ms"), memory $(ratio "$z_kib" "$l_kib")"
