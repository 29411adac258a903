#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang and runs one for a bounded time:
#   bash scripts/fuzz.sh numbers 600      # target name, seconds (default 60)
# New inputs go to a scratch folder; the kept corpus in fuzz/corpus/ stays small.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: $0 TARGET [SECONDS]}
seconds=${2:-60}
bash scripts/install-deps.sh clang libclang-rt-14-dev
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKROVOLISK_FUZZ=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target "${target}_fuzz"
scratch=build-fuzz/corpus-$target
mkdir -p "$scratch" "fuzz/corpus/$target"
exec "build-fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    "$scratch" "fuzz/corpus/$target"
