#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What pasting a very long text into the calculator's display costs, on a virtual display: the
# processor time of the idle window (its text cursor blinking) and the time of each typed digit
# until painted, after pasting each size named (default: nothing, 2 MiB and 4 MiB of digits).
#   bash scripts/bench-long-display.sh [CHARACTERS...]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target long_display_probe >/dev/null

sizes=("$@")
if ((${#sizes[@]} == 0)); then sizes=(0 2097152 4194304); fi
for size in "${sizes[@]}"; do
    xvfb-run -a "$build/bench/long_display_probe" "$size" 2>/dev/null
done
