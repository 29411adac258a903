#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the soak tests and runs each program's random-click soak, a million clicks by default,
# with every rule checked after every click; prints clicks per second and exits non-zero on a
# broken rule (the failing seed, click number and last clicks are printed). Then plays 100,000
# random key sequences on the calculator's real window in each of three ways (clicks on the
# keys, keys typed after a click into the display, numbers pasted) against the model, and
# exits non-zero on a difference (the seed, the sequence and the key are printed):
#   bash scripts/soak.sh                          # 1,000,000 clicks each, 100,000 sequences, seed 1
#   SOAK_CLICKS=200000 DIFFERENTIAL_SEQUENCES=10000 SOAK_SEED=7 bash scripts/soak.sh
#   bash scripts/soak.sh --sanitize               # under AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")/.."

clicks=${SOAK_CLICKS:-1000000}
sequences=${DIFFERENTIAL_SEQUENCES:-100000}
seed=${SOAK_SEED:-1}
if [[ ${1:-} == --sanitize ]]; then
    dir=build-soak-asan
    config=(-DCMAKE_BUILD_TYPE=Debug -DKROVOLISK_SANITIZE=ON)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
    dir=build-soak
    config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi

bash scripts/install-deps.sh
cmake -S . -B "$dir" -G Ninja "${config[@]}" >/dev/null
# Every program of the list (scripts/programs.sh) that has a soak test.
programs=()
for program in $(bash scripts/programs.sh); do
    [[ -f $program/tests/soak_test.cpp ]] && programs+=("$program")
done
cmake --build "$dir" --target "${programs[@]/%/_soak_test}" calculator_differential_test

echo "soak: $clicks clicks per program, seed $seed, $dir, $(nproc) cores"
status=0
for program in "${programs[@]}"; do
    log=$(mktemp)
    start=$(date +%s.%N)
    if SOAK_CLICKS=$clicks SOAK_SEED=$seed "$dir/$program/tests/${program}_soak_test" >"$log" 2>&1; then
        result=passed
    else
        result=FAILED
        status=1
    fi
    end=$(date +%s.%N)
    awk -v p="$program" -v n="$clicks" -v s="$start" -v e="$end" -v r="$result" 'BEGIN {
        t = e - s; printf "%-10s %9d clicks %8.1f s %10.0f clicks/s  %s\n", p, n, t, n / t, r }'
    grep -E "clicks, seed|steps, seed" "$log" | sed 's/^/           /' || true
    if [[ $result == FAILED ]]; then cat "$log"; fi
    rm -f "$log"
done

echo "differential: $sequences sequences each way, seed $seed"
log=$(mktemp)
start=$(date +%s.%N)
if QT_QPA_PLATFORM=offscreen DIFFERENTIAL_SEQUENCES=$sequences SOAK_SEED=$seed \
    "$dir/calculator/tests/calculator_differential_test" >"$log" 2>&1; then
    result=passed
else
    result=FAILED
    status=1
fi
end=$(date +%s.%N)
grep -E "sequences, " "$log" | sed 's/^/           /' || true
awk -v s="$start" -v e="$end" -v r="$result" 'BEGIN { printf "differential %8.1f s  %s\n", e - s, r }'
if [[ $result == FAILED ]]; then cat "$log"; fi
rm -f "$log"
exit $status
