#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and opens one program: krovolisk (the default),
# zorbalune or calculator.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-krovolisk}
case "$program" in
    krovolisk | zorbalune | calculator) ;;
    *)
        echo "usage: $0 [krovolisk|zorbalune|calculator]" >&2
        exit 2
        ;;
esac

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target "$program"
# The calculator's command is named apart from other calculators.
command=$program
if [[ $program == calculator ]]; then command=krovolisk-calculator; fi
exec "build/$program/$command"
