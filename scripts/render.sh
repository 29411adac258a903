#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders a program's window, its menu bar over its form, to a PNG without a display,
# optionally after some clicks:
#   bash scripts/render.sh krovolisk out.png Reset Option1 VerticalPick Abox:55
# A click is a control name, or name:index for an element of a control array; name=text
# types text into a text box; menu:Game/Who_starts/O chooses a menu item ("_" for a space).
# --dark before the program draws it under a dark palette, --form the form alone.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target render_window >/dev/null
QT_QPA_PLATFORM=offscreen exec build/tools/render_window "$@"
