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
# The help, About, the records and the reset question, as dialogs_test draws them under each
# palette at 96 and 144 dpi; the light ones at 96 dpi and a few dark and high-contrast ones are
# kept in dialogs/.
cmake --build build --target dialogs_test >/dev/null
drawn=$(mktemp -d)
for scale in 1 1.5; do
    KROVOLISK_SCREENSHOTS=$drawn QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale \
        build/tests/windows/dialogs_test --gtest_filter='*Palette*' >/dev/null
done
mkdir -p "$out/dialogs"
rm -f "$out/dialogs/"*.png
cp "$drawn"/*-light-96dpi*.png "$out/dialogs/"
for picture in calculator-help-dark-96dpi-keys krovolisk-about-dark-96dpi \
    zorbalune-records-dark-96dpi zorbalune-reset-dark-96dpi calculator-help-contrast-144dpi-keys \
    krovolisk-about-contrast-144dpi krovolisk-records-contrast-144dpi \
    zorbalune-reset-contrast-144dpi; do
    cp "$drawn/$picture.png" "$out/dialogs/"
done
rm -rf "$drawn"
echo "Drawn in $out, light and dark: ${programs[*]}; their windows in $out/dialogs."
