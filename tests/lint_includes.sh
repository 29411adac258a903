#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Headers of this tree are included by their path from its top ("platform/model/form.h",
# "krovolisk/game.h"), which a library's include root offers only where the library is linked
# (cmake/Headers.cmake). This fails on an include written another way: relative to the file that
# includes it, which would reach a header past the libraries' links.
#   bash tests/lint_includes.sh FOLDER...   (the suite names the platform, every program, tools,
#                                            bench, fuzz and tests)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -eq 0 ]]; then
    echo "usage: $0 FOLDER..." >&2
    exit 2
fi

hits=$(grep -rnoE --include='*.cpp' --include='*.h' '^#include "[^"]+"' \
           "$@" |
       while IFS= read -r hit; do
           path=${hit#*#include \"}
           [[ -f ${path%\"} ]] || echo "$hit"
       done)
if [[ -n "$hits" ]]; then
    echo "Includes that do not name a header by its path from the top of the tree:"
    echo "$hits"
    exit 1
fi
echo "every include names its header from the top of the tree"
