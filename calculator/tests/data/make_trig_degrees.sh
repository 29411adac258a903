#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes trig_degrees.txt: the sine and cosine of every whole degree from 0 to 360, computed by
# bc with 60 decimal places and rounded once to the 15 significant digits the display shows
# (halves to even, as plain decimals). Run from anywhere:  bash make_trig_degrees.sh
set -euo pipefail
cd "$(dirname "$0")"
{
    echo "# degrees sine cosine; made by make_trig_degrees.sh (bc -l, scale 60, rounded to 15 digits)"
    for n in $(seq 0 360); do
        BC_LINE_LENGTH=0 bc -l <<<"scale=60; p=4*a(1); x=$n*p/180; s(x); c(x)" |
            python3 -c '
import sys
from decimal import Decimal, ROUND_HALF_EVEN
def shown(text):
    value = Decimal(text)
    if abs(value) < Decimal("1e-40"):
        return "0"
    exponent = value.adjusted()
    rounded = value.quantize(Decimal(1).scaleb(exponent - 14), rounding=ROUND_HALF_EVEN)
    out = format(rounded.normalize(), "f")
    return out
values = [shown(line) for line in sys.stdin.read().split()]
print(sys.argv[1], *values)
' "$n"
    done
} >trig_degrees.txt
