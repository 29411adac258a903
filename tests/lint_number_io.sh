#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Qt sets the process locale from the environment, and under a German locale the C library
# reads and writes "0,5". Numbers in the programs go through platform/services/numbers.h and
# the calculator's calculator/real.h (MPFR's mpfr_strtofr and mpfr_get_str, which take "." and
# write bare digits whatever the locale); this fails on the locale-bound conversions, MPFR's
# printf family and stream functions among them, creeping into program or platform code.
#   bash tests/lint_number_io.sh FOLDER...   (the suite names the platform and every program)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -eq 0 ]]; then
    echo "usage: $0 FOLDER..." >&2
    exit 2
fi

pattern='\b(strtod|strtof|strtold|atof|stod|stof|stold)\s*\(|std::to_string|\b(printf|fprintf|sprintf|snprintf|vsnprintf)\s*\(|#include\s*<(sstream|iostream|fstream|iomanip)>|std::cout|std::cerr|\bmpfr_[a-z]*printf\s*\(|\bmpfr_(out|inp)_str\s*\('

hits=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" "$@" |
    grep -v '/tests/' || true)
if [[ -n "$hits" ]]; then
    echo "Locale-bound number conversions outside the number services:"
    echo "$hits"
    exit 1
fi
echo "no locale-bound number conversions"
