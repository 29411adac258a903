#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the programs, one a line, as the list in CMakeLists.txt names them (KROVOLISK_PROGRAMS).
set -euo pipefail
cd "$(dirname "$0")/.."
sed -n 's/^set(KROVOLISK_PROGRAMS \(.*\))$/\1/p' CMakeLists.txt | tr ' ' '\n'
