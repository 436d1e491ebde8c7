#!/usr/bin/env bash
# Start-up time (launch to first painted frame) and peak memory of Zindara against a bare
# Qt window of the same size, alternating, on a real X display (Xvfb when none is set).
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

measure() { # program -> "ms kib"
    ZINDARA_LAUNCH_NS=$(date +%s%N) "$1" 2>/dev/null |
        sed -n 's/^startup_ms=\([0-9.]*\) peak_kib=\([0-9]*\)$/\1 \2/p'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

zindara_ms=() bare_ms=() zindara_kib=() bare_kib=()
for _ in $(seq "$runs"); do
    read -r ms kib < <(measure "$build/bench/zindara_startup")
    zindara_ms+=("$ms") zindara_kib+=("$kib")
    read -r ms kib < <(measure "$build/bench/bare_window")
    bare_ms+=("$ms") bare_kib+=("$kib")
done

z_ms=$(printf '%s\n' "${zindara_ms[@]}" | median)
b_ms=$(printf '%s\n' "${bare_ms[@]}" | median)
z_kib=$(printf '%s\n' "${zindara_kib[@]}" | median)
b_kib=$(printf '%s\n' "${bare_kib[@]}" | median)
echo "runs each:            $runs (alternating)"
echo "start-up, median:     zindara ${z_ms} ms, bare window ${b_ms} ms, ratio $(awk "BEGIN { printf \"%.2f\", $z_ms / $b_ms }") (goal 1.25)"
echo "peak memory, median:  zindara ${z_kib} KiB, bare window ${b_kib} KiB, ratio $(awk "BEGIN { printf \"%.2f\", $z_kib / $b_kib }") (goal 1.30)"
