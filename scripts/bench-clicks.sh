#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The cost of the heaviest clicks of each program, in one run: through the model alone, through
# model and Qt view (offscreen) until every widget shows the new state, and the same widget
# updates written directly on the floor's widgets (bench/). Prints medians over ten repetitions
# and the ratio view/floor (goal: at most 2).
#   bash scripts/bench-clicks.sh [extra Google Benchmark flags]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target click_bench >/dev/null

out=$(mktemp)
trap 'rm -f "$out"' EXIT
# Each iteration rebuilds its starting state untimed, which takes far longer than the click;
# 0.1 s of timed clicks per repetition is still thousands of iterations. The repetitions of all
# cases run in random order, so that a change of load on the machine falls on all sides alike.
QT_QPA_PLATFORM=offscreen "$build/bench/click_bench" --benchmark_repetitions=10 \
    --benchmark_min_time=0.1 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_out="$out" \
    --benchmark_out_format=json "$@"

python3 - "$out" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
median = {r["run_name"]: r for r in runs if r.get("aggregate_name") == "median"}
us = lambda r, key: r[key] * {"ns": 1e-3, "us": 1, "ms": 1e3}[r["time_unit"]]
print()
print(f"{'click':22} {'model us':>9} {'view us':>9} {'floor us':>9} {'view/floor':>11} {'(cpu)':>7}")
for name in dict.fromkeys(n.rsplit("/", 1)[0] for n in median if "/" in n):
    m, v, f = (median.get(f"{name}/{k}") for k in ("model", "view", "floor"))
    if not (m and v and f):
        continue
    print(f"{name:22} {us(m, 'real_time'):9.1f} {us(v, 'real_time'):9.1f} "
          f"{us(f, 'real_time'):9.1f} {v['real_time'] / f['real_time']:11.2f} "
          f"{v['cpu_time'] / f['cpu_time']:7.2f}")
if "timer_pause_resume" in median:
    print(f"(pausing and resuming the timer, paid once per iteration by every case: "
          f"{us(median['timer_pause_resume'], 'real_time'):.2f} us)")
PY
