#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of each program against its floor (the same window written directly in Qt, bench/),
# measured from outside on a virtual X display (Xvfb): the time from launch until the window is
# mapped and painted (its bottom-right pixel, the window's own background, has been drawn), and
# the resident memory (VmRSS from /proc) once it is shown. Program and floor run alternately, in turn, in every
# round, so that load on the machine falls on both alike; medians over the rounds and the median
# of the per-round ratios program/floor are printed.
#   bash scripts/bench-startup.sh [ROUNDS]     (default 15; at least 10)
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-15}
if ((rounds < 10)); then
    echo "usage: $0 [ROUNDS >= 10]" >&2
    exit 2
fi

# xvfb: the display; x11-utils: xwininfo; python3 and libx11-6 for the probe.
bash scripts/install-deps.sh x11-utils python3 libx11-6

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target krovolisk zorbalune calculator \
    floor_krovolisk floor_zorbalune floor_calculator >/dev/null

work=$(mktemp -d)
display_number=$((90 + RANDOM % 400))
while [[ -e /tmp/.X11-unix/X$display_number || -e /tmp/.X$display_number-lock ]]; do
    display_number=$((display_number + 1))
done
Xvfb ":$display_number" -screen 0 1280x1024x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=":$display_number"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work
for _ in $(seq 100); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.05
done

# "seconds kB": from launch until shown and painted, and VmRSS once shown (bench/startup_probe.py
# watches from outside over one X connection, polling every millisecond).
measure() {
    python3 bench/startup_probe.py "$1" 0.3
}

programs=(krovolisk zorbalune calculator)
# The calculator's command is named apart from other calculators.
binary_of() {
    if [[ $1 == calculator ]]; then echo "$build/calculator/krovolisk-calculator"; else echo "$build/$1/$1"; fi
}
for program in "${programs[@]}"; do
    # Warm the font and file caches once for both.
    measure "$(binary_of "$program")" >/dev/null
    measure "$build/bench/floor_$program" >/dev/null
done

for round in $(seq "$rounds"); do
    for program in "${programs[@]}"; do
        binary=$(binary_of "$program")
        floor="$build/bench/floor_$program"
        if ((round % 2)); then
            p=$(measure "$binary")
            f=$(measure "$floor")
        else
            f=$(measure "$floor")
            p=$(measure "$binary")
        fi
        echo "$program $round $p $f" >>"$work/results"
    done
    echo "round $round of $rounds done" >&2
done

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo
echo "Start-up, $rounds rounds, medians (machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
printf "%-11s %10s %10s %7s %11s %11s %7s\n" program "shown ms" "floor ms" ratio "RSS kB" "floor kB" ratio
for program in "${programs[@]}"; do
    rows=$(awk -v p="$program" '$1 == p' "$work/results")
    t=$(awk '{ print $3 * 1000 }' <<<"$rows" | median)
    tf=$(awk '{ print $5 * 1000 }' <<<"$rows" | median)
    tr=$(awk '{ print $3 / $5 }' <<<"$rows" | median)
    m=$(awk '{ print $4 }' <<<"$rows" | median)
    mf=$(awk '{ print $6 }' <<<"$rows" | median)
    mr=$(awk '{ print $4 / $6 }' <<<"$rows" | median)
    printf "%-11s %10.1f %10.1f %7.3f %11.0f %11.0f %7.3f\n" "$program" "$t" "$tf" "$tr" "$m" "$mf" "$mr"
done
