#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the pictures in docs/screenshots with the render command: each program in its window,
# light and under a dark palette, at a scale of 2 (a 192 dpi screen); the calculator with its
# tape shown. The README shows the light ones; each
# program's AppStream metainfo names both, with their sizes, which the test suite checks against
# the files (tests/desktop_files_test.sh): after drawing them anew, bring those sizes up to date.
#   bash scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."

out=docs/screenshots
krovolisk=(
    Reset
    Option1 HorizontalPick Abox:55 Option3 HorizontalPick Abox:0 Option2 HorizontalPick Abox:20
    Option4 VerticalPick Abox:17 Option5 HorizontalPick Abox:83 Option6 HorizontalPick Abox:92
    Option7 HorizontalPick Abox:38 WarButton
    Abox:0 Abox:1 Abox:2 Abox:3 Abox:11 Abox:55 Abox:99 Abox:20 Abox:21 Abox:22
)
zorbalune=(Thebutton Aone Bone Btwo Cone Cthree)
calculator=(
    One Two Decimal Five Multiply Three Calculate
    Two Add Three Multiply Four Calculate
    Four Five sine
    Two Power One Zero Calculate
    menu:View/Tape
)

for palette in light dark; do
    flag=()
    suffix=
    if [[ $palette == dark ]]; then
        flag=(--dark)
        suffix=-dark
    fi
    QT_SCALE_FACTOR=2 bash scripts/render.sh "${flag[@]}" krovolisk "$out/krovolisk$suffix.png" \
        "${krovolisk[@]}"
    QT_SCALE_FACTOR=2 bash scripts/render.sh "${flag[@]}" zorbalune "$out/zorbalune$suffix.png" \
        "${zorbalune[@]}"
    QT_SCALE_FACTOR=2 bash scripts/render.sh "${flag[@]}" calculator \
        "$out/calculator$suffix.png" "${calculator[@]}"
done
echo "Drawn in $out: krovolisk, zorbalune and calculator, light and dark."
