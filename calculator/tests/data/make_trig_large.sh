#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes trig_large.txt: the sine, cosine and tangent of large angles, in degrees and in
# radians, as the display shows them. bc computes each with 120 decimal places more than the
# angle has digits before its point: an angle in degrees loses its whole turns exactly first
# (whole-number arithmetic at scale 0), one in radians is reduced by bc's own sine with pi to
# as many places. Each value is rounded once to 15 significant digits (14 where the exponent
# has three digits), halves away from zero, and laid out as the display lays it out; the
# tangent is the quotient rounded to 9 decimal places first, halves to even, as the
# calculator's tangent key rounds it. Run from anywhere:  bash make_trig_large.sh
set -euo pipefail
cd "$(dirname "$0")"

# mode and angle, as typed into the display
angles='
deg 1E41
deg -1E41
deg 1E60
deg -1E60
deg 9E60
deg 4.5E59
deg 1000000000000000000000000000000000000000000000000000000000170
deg 123456789012345678901234567890
deg 12345678901234567890.123456789
deg 1000000000000000000000000000000000000000000000000000000000000.5
deg 7.77E55
deg 1E100
deg 1E200
deg 1E300
deg 7.6543211E250
rad 1E40
rad -1E40
rad 1E20
rad 12345678901234567890123
rad 1000000000000000000000000000000000000000.5
rad 3.14159E40
rad 2.5E39
rad 1E60
rad 1E100
rad 1E300
'

python3 - "$angles" >trig_large.txt <<'PYTHON'
import subprocess
import sys
from decimal import Decimal, ROUND_HALF_EVEN, ROUND_HALF_UP, getcontext

getcontext().prec = 1000


def laid_out(value):
    """The display's text of a value: 15 significant digits (14 with a three-digit exponent),
    halves away from zero; plain from 1E-04 to below 1E+15, otherwise with an exponent."""
    if value == 0:
        return "0"
    for keep in (15, 14):
        exponent = value.adjusted()
        rounded = value.quantize(Decimal(1).scaleb(exponent - keep + 1), rounding=ROUND_HALF_UP)
        exponent = rounded.adjusted()
        if abs(exponent) < 100 or keep == 14:
            break
    sign = "-" if rounded < 0 else ""
    digits = "".join(map(str, rounded.as_tuple().digits)).rstrip("0") or "0"
    if -4 <= exponent < 15:
        if exponent < 0:
            return sign + "0." + "0" * (-exponent - 1) + digits
        if exponent + 1 >= len(digits):
            return sign + digits + "0" * (exponent + 1 - len(digits))
        return sign + digits[:exponent + 1] + "." + digits[exponent + 1:]
    text = sign + digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    return text + ("E-" if exponent < 0 else "E+") + "%02d" % abs(exponent)


def bc(program):
    out = subprocess.run(["bc", "-l"], input=program, capture_output=True, text=True,
                         env={"BC_LINE_LENGTH": "0"}, check=True).stdout.split()
    return [Decimal(v) for v in out]


def zero_to_working_precision(value):
    return Decimal(0) if abs(value) < Decimal("1e-60") else value


print("# mode angle sine cosine tangent; made by make_trig_large.sh (bc -l, 120 places beyond the"
      " angle's digits)")
for line in sys.argv[1].split("\n"):
    if not line.strip():
        continue
    mode, typed = line.split()
    angle = Decimal(typed)
    plain = format(angle, "f")
    scale = max(angle.adjusted(), 0) + 120
    if mode == "deg":
        # Whole turns off exactly, then the rest in radians.
        program = (f"scale=0; x={plain}; q=x/360; r=x-360*q; scale={scale}; p=4*a(1);"
                   f" y=r*p/180; s(y); c(y)\n")
    else:
        program = f"scale={scale}; x={plain}; s(x); c(x)\n"
    sine, cosine = (zero_to_working_precision(v) for v in bc(program))
    if cosine == 0:
        tangent = "ERROR"
    else:
        tangent = laid_out((sine / cosine).quantize(Decimal("1e-9"), rounding=ROUND_HALF_EVEN))
    print(mode, typed, laid_out(sine), laid_out(cosine), tangent)
PYTHON
