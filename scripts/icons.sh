#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the PNG icons kept beside each program's SVG icon, at the sizes desktops ask for, into
# <program>/desktop/icons/<size>/<id>.png, with Qt's SVG icon engine (tools/draw_icon). An icon
# with a small version (<id>-small.svg, drawn on whole pixels of a 16-pixel grid) takes it at
# 16 pixels, where the full drawing would blur. docs/screenshots/icons-small.png shows the three
# at 16, 22 and 24 pixels, magnified eight times, on a light and a dark desktop: look at it
# before committing them.
set -euo pipefail
cd "$(dirname "$0")/.."

sizes=(16 22 24 32 48 64 128 256)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target draw_icon >/dev/null
mapfile -t programs < <(bash scripts/programs.sh)
for program in "${programs[@]}"; do
    id=org.krovolisk.$program
    dir=$program/desktop
    for size in "${sizes[@]}"; do
        svg=$dir/$id.svg
        if ((size <= 16)) && [[ -f $dir/$id-small.svg ]]; then svg=$dir/$id-small.svg; fi
        mkdir -p "$dir/icons/$size"
        QT_QPA_PLATFORM=offscreen build/tools/draw_icon "$svg" "$size" "$dir/icons/$size/$id.png"
    done
    echo "$program: ${sizes[*]}"
done
small=()
for size in 16 22 24; do
    for program in "${programs[@]}"; do
        small+=("$program/desktop/icons/$size/org.krovolisk.$program.png")
    done
done
QT_QPA_PLATFORM=offscreen build/tools/draw_icon --sheet docs/screenshots/icons-small.png 8 "${small[@]}"
echo "docs/screenshots/icons-small.png"
