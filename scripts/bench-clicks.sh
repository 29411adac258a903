#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The cost of the heaviest clicks of each program, in one run: through the model alone, through
# model and Qt view (offscreen) until every widget shows the new state, and the same widget
# updates written directly on the floor's widgets (bench/). Prints medians over ten repetitions
# and the ratio view/floor (goal: at most 2). For the calculator also its own window (menus,
# tape hidden) against the floor (goal: at most 2), and until idle, drawing included: the tape
# hidden, shown with 100 lines and shown with 10,000 (goal: 10,000 lines cost what 100 do).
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
rows = [n.rsplit("/", 1)[0] for n in median if n.endswith("/window")]
if rows:
    print()
    print(f"{'keys':22} {'window us':>9} {'floor us':>9} {'win/floor':>10} {'(cpu)':>6}   "
          f"{'until idle, us: hidden':>22} {'100':>7} {'10,000':>7} {'10,000/100':>11}")
for name in rows:
    w, f = median[f"{name}/window"], median.get(f"{name}/floor")
    hidden, shown, full = (median.get(f"{name}/{k}") for k in ("window_idle", "tape_100_idle",
                                                                "tape_10000_idle"))
    if not (f and hidden and shown and full):
        continue
    print(f"{name:22} {us(w, 'real_time'):9.1f} {us(f, 'real_time'):9.1f} "
          f"{w['real_time'] / f['real_time']:10.2f} {w['cpu_time'] / f['cpu_time']:6.2f}   "
          f"{us(hidden, 'real_time'):22.1f} {us(shown, 'real_time'):7.1f} "
          f"{us(full, 'real_time'):7.1f} {full['real_time'] / shown['real_time']:11.2f}")
if "timer_pause_resume" in median:
    print(f"(pausing and resuming the timer, paid once per iteration by every case: "
          f"{us(median['timer_pause_resume'], 'real_time'):.2f} us)")
PY
