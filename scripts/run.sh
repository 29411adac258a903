#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and opens one program of the list (scripts/programs.sh):
# krovolisk (the default), zorbalune or calculator.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-krovolisk}
mapfile -t programs < <(bash scripts/programs.sh)
if [[ ! " ${programs[*]} " == *" $program "* ]]; then
    echo "usage: $0 [$(IFS='|'; echo "${programs[*]}")]" >&2
    exit 2
fi

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target "$program"
# The program's command, which may be named apart from its folder (krovolisk-calculator).
command=$(find "build/$program" -maxdepth 1 -type f -perm -u+x | head -n 1)
exec "$command"
