#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How often the calculator's last shown digit is wrong: random typed numbers through ln, log,
# square root, square, reciprocal and a power, and every whole degree through sin and cos,
# against references computed by bc at 60 decimal places and rounded once to the display's 15
# significant digits.
#   bash scripts/precision.sh [COUNT] [SEED] [CALCULATOR_KEYS]
# CALCULATOR_KEYS is the tool that presses the keys (another build's, to compare builds).
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-2000}
seed=${2:-1}
keys=${3:-}
bash scripts/install-deps.sh bc python3
if [[ -z $keys ]]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target calculator_keys >/dev/null
    keys=build/tools/calculator_keys
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$count" "$seed" "$work" <<'PY'
import random, sys
count, seed, work = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
rng = random.Random(seed)
cases = []  # (function, keys, bc expression)
for _ in range(count):
    digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 9))).lstrip("0") or "7"
    point = rng.randint(0, len(digits) + 2)
    typed = ("0." + "0" * (point - len(digits)) + digits) if point > len(digits) else \
            (digits[: len(digits) - point] + ("." + digits[len(digits) - point:] if point else ""))
    typed = typed.rstrip(".")
    for function, keys, expression in [
        ("ln", "ln", f"l({typed})"),
        ("log", "log", f"l({typed})/l(10)"),
        ("sqrt", "sqrt", f"sqrt({typed})"),
        ("x2", "x2", f"({typed})^2"),
        ("1/x", "1/x", f"1/({typed})"),
        ("x^1.7", "^ 1.7 =", f"e(1.7*l({typed}))"),
    ]:
        cases.append((function, f"{typed} {keys}", expression))
for n in range(361):
    cases.append(("sin degrees", f"{n} sin", f"s({n}*p/180)"))
    cases.append(("cos degrees", f"{n} cos", f"c({n}*p/180)"))
with open(f"{work}/cases", "w") as out:
    for function, keys, _ in cases:
        out.write(f"{function}\t{keys}\n")
with open(f"{work}/keys", "w") as out:
    for _, keys, _ in cases:
        out.write(keys + "\n")
with open(f"{work}/bc", "w") as out:
    out.write("scale=60\np=4*a(1)\n")
    for _, _, expression in cases:
        out.write(expression + "\n")
PY

BC_LINE_LENGTH=0 bc -l <"$work/bc" >"$work/reference"
"$keys" <"$work/keys" >"$work/shown"

python3 - "$work" <<'PY'
import sys
from collections import Counter
from decimal import Decimal, ROUND_HALF_UP
work = sys.argv[1]

def shown(text):
    value = Decimal(text)
    if abs(value) < Decimal("1e-40"):
        return "0"
    exponent = value.adjusted()
    digits = 14 if abs(exponent) >= 100 else 15
    rounded = value.quantize(Decimal(1).scaleb(exponent - digits + 1), rounding=ROUND_HALF_UP)
    exponent = rounded.adjusted()
    if -4 <= exponent < 15:
        return format(rounded.normalize(), "f")
    mantissa = format(rounded.scaleb(-exponent).normalize(), "f")
    return f"{mantissa}E{'+' if exponent >= 0 else '-'}{abs(exponent):02d}"

cases = [line.rstrip("\n").split("\t") for line in open(f"{work}/cases")]
reference = open(f"{work}/reference").read().split()
got = open(f"{work}/shown").read().split("\n")
total, wrong, examples = Counter(), Counter(), {}
for (function, keys), exact, display in zip(cases, reference, got):
    total[function] += 1
    # Digits, not layout: "0.0000105" and "1.05E-05" are the same answer.
    try:
        right = Decimal(display) == Decimal(shown(exact))
    except ArithmeticError:
        right = False
    if not right:
        wrong[function] += 1
        examples.setdefault(function, f"{keys}: shows {display}, right is {shown(exact)}")
for function in total:
    print(f"{function:12} {wrong[function]:5} of {total[function]:5} wrong "
          f"({100 * wrong[function] / total[function]:.1f} %)"
          + (f"   e.g. {examples[function]}" if function in examples else ""))
PY
