#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the pictures in docs/screenshots with the render command: each program of the list
# (scripts/programs.sh) in its window after the steps in its desktop/screenshot-steps, light and
# under a dark palette, at a scale of 2 (a 192 dpi screen); the calculator with its tape shown. The README shows the light ones; each
# program's AppStream metainfo names both, with their sizes, which the test suite checks against
# the files (tests/desktop_files_test.sh): after drawing them anew, bring those sizes up to date.
#   bash scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."

out=docs/screenshots
mapfile -t programs < <(bash scripts/programs.sh)
for palette in light dark; do
    flag=()
    suffix=
    if [[ $palette == dark ]]; then
        flag=(--dark)
        suffix=-dark
    fi
    for program in "${programs[@]}"; do
        # The steps to the state a program is shown in, from its desktop folder.
        read -r -d '' -a steps <"$program/desktop/screenshot-steps" || true
        QT_SCALE_FACTOR=2 bash scripts/render.sh "${flag[@]}" "$program" \
            "$out/$program$suffix.png" "${steps[@]}"
    done
done
echo "Drawn in $out, light and dark: ${programs[*]}."
