#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How often the calculator shows a wrong digit. Random key sequences of typed decimals go through
# tools/calculator_keys, and each display is compared with the exact answer rounded once to the
# display's 15 significant digits (14 with a three-digit exponent, halves away from zero; tan
# first to 9 decimal places, halves to even, as the calculator's tan is):
# - chains of + - x / evaluated left to right, as the calculator chains them: "balance checks"
#   whose answer is 0 (amounts less their parts, price x quantity less the total, a total
#   divided back), differences of near-equal numbers, amounts less their whole part, and
#   everyday chains; exact answers from rational arithmetic (Python's fractions);
# - large powers, exact for whole exponents (fractions), by bc for others;
# - angles near multiples of 90 degrees, and typed approximations of multiples of pi/2 in
#   radians, through sin, cos and tan (bc);
# - function values of random typed numbers: ln, log, square root, x ^ 1.7 (bc), square and
#   reciprocal (fractions), squares that are exact ties at the display's last digit, and sin
#   and cos of every whole degree (bc).
# bc works at 80 decimal places; for whole degrees a reference below 1E-40 counts as 0 (a
# multiple of 90 degrees, where bc's pi leaves residue).
#   bash scripts/precision.sh [COUNT] [SEED] [CALCULATOR_KEYS]
# COUNT (default 1000) typed numbers per function; ten times as many chains. CALCULATOR_KEYS is
# the tool that presses the keys (another build's, to compare builds).
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-1000}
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
import json, math, random, sys
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 120
if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)  # the exact powers have tens of thousands of digits
count, seed, work = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
rng = random.Random(seed)
LARGEST = Fraction(1.7976931348623157e308)
SMALLEST = Fraction(5e-324)
cases = []  # [group, kind, keys, reference]; reference ["exact", text] or ["bc", expr, tan]


def exact(group, kind, keys, value):
    """An exact answer, kept to 120 significant digits: far more than a tie needs."""
    quotient = Decimal(value.numerator) / Decimal(value.denominator)
    cases.append([group, kind, keys, ["exact", str(quotient)]])


def by_bc(group, kind, keys, expression, tan=False, whole_degrees=False):
    cases.append([group, kind, keys, ["bc", expression, tan, whole_degrees]])


def text_of(value):
    """The decimal text of a value whose decimal expansion ends."""
    return format((Decimal(value.numerator) / Decimal(value.denominator)).normalize(), "f")


def typed(value):
    """Keys that type a decimal: its digits, then the sign change if it is negative."""
    return text_of(-value) + " +-" if value < 0 else text_of(value)


def decimal(digits, places):
    """A random typed decimal of up to `digits` digits, `places` of them after the point."""
    return Fraction(rng.randint(1, 10 ** digits - 1), 10 ** places)


def amount(high):
    """Money: a whole number of cents up to `high`."""
    return Fraction(rng.randint(1, high * 100), 100)


chains = 10 * count
for _ in range(chains // 4):
    # Balance check: a total less its parts, or the parts less their total.
    parts = [amount(rng.choice([100, 10000, 1000000])) for _ in range(rng.randint(2, 8))]
    total = sum(parts)
    if rng.random() < 0.5:
        keys = text_of(total) + "".join(f" - {text_of(p)}" for p in parts) + " ="
        exact("chain", "balance: total - parts", keys, Fraction(0))
    else:
        keys = " + ".join(text_of(p) for p in parts) + f" - {text_of(total)} ="
        exact("chain", "balance: parts - total", keys, Fraction(0))
for _ in range(chains // 10):
    # Balance check: price x quantity less the total, or the total divided back.
    price = amount(rng.choice([10, 1000, 100000]))
    quantity = Fraction(rng.randint(2, 999)) if rng.random() < 0.7 else decimal(5, rng.randint(1, 3))
    total = price * quantity
    if rng.random() < 0.5:
        keys = f"{text_of(price)} * {text_of(quantity)} - {text_of(total)} ="
        exact("chain", "balance: price x quantity", keys, Fraction(0))
    else:
        keys = f"{text_of(total)} / {text_of(quantity)} - {text_of(price)} ="
        exact("chain", "balance: total / quantity", keys, Fraction(0))
for _ in range(chains // 10):
    # Differences of near-equal numbers: up to 15 digits, a few of the last ones different.
    places = rng.randint(0, 6)
    a = decimal(rng.randint(6, 15), places)
    b = a - Fraction(rng.randint(-9999, 9999), 10 ** places)
    if b <= 0 or a == b:
        b = a + Fraction(rng.randint(1, 9999), 10 ** places)
    exact("chain", "near-equal difference", f"{text_of(a)} - {text_of(b)} =", a - b)
for _ in range(chains // 10):
    # An amount less its whole part.
    a = Fraction(rng.randint(1000000, 9999999), 100)
    whole = Fraction(a.numerator // a.denominator)
    exact("chain", "amount - whole part", f"{text_of(a)} - {text_of(whole)} =", a - whole)
powers = 0
while powers < count // 2:
    # Large powers, whole exponents: exact.
    base = rng.choice([Fraction(10001, 10000), Fraction(1001, 1000), Fraction(999, 1000),
                       Fraction(3, 2), Fraction(1, 2), Fraction(2), Fraction(99, 100),
                       1 + decimal(rng.randint(1, 5), 6), 1 - decimal(rng.randint(1, 5), 6)])
    n = rng.randint(2, 20000)
    value = base ** n
    if value > LARGEST or value < SMALLEST:
        continue
    exact("chain", "large power", f"{text_of(base)} ^ {n} =", value)
    powers += 1
decimal_powers = 0
while decimal_powers < count // 2:
    # Powers with a typed decimal exponent, from 1E-25 (where bc's 80 places still hold more
    # than 50 digits) to 1E+300.
    base, exponent = decimal(rng.randint(1, 6), rng.randint(0, 3)), decimal(4, rng.randint(1, 3))
    if not -25 < float(exponent) * math.log10(base) < 300:
        continue
    decimal_powers += 1
    by_bc("chain", "decimal power", f"{text_of(base)} ^ {text_of(exponent)} =",
          f"e({text_of(exponent)}*l({text_of(base)}))")
for _ in range(count):
    # Angles near multiples of 90 degrees.
    angle = 90 * rng.randint(-8, 8) + rng.choice([1, -1]) * decimal(rng.randint(1, 4), rng.randint(3, 9))
    x = f"({text_of(angle)})*p/180"
    key = rng.choice(["sin", "cos", "tan"])
    expression = {"sin": f"s({x})", "cos": f"c({x})", "tan": f"s({x})/c({x})"}[key]
    by_bc("chain", f"degrees near 90 k: {key}", f"{typed(angle)} {key}", expression, key == "tan")
for _ in range(count // 2):
    # Typed approximations of multiples of pi/2, in radians.
    quarter = rng.choice([q for q in range(-8, 9) if q])
    pi = Fraction("3.14159265358979323846264338327950288")
    places = rng.randint(5, 15)
    angle = Fraction(round(quarter * pi / 2 * 10 ** places), 10 ** places)
    x = text_of(angle)
    key = rng.choice(["sin", "cos", "tan"])
    expression = {"sin": f"s({x})", "cos": f"c({x})", "tan": f"s({x})/c({x})"}[key]
    by_bc("chain", f"radians near pi/2 k: {key}", f"mode {typed(angle)} {key}", expression,
          key == "tan")

everyday = chains - len(cases)
while everyday > 0:
    # Everyday chains of typed decimals, left to right.
    value = decimal(rng.randint(1, 7), rng.randint(0, 3))
    keys = text_of(value)
    for _ in range(rng.randint(1, 5)):
        op = rng.choice("+-*/")
        operand = decimal(rng.randint(1, 7), rng.randint(0, 4))
        value = {"+": value + operand, "-": value - operand, "*": value * operand,
                 "/": value / operand}[op]
        keys += f" {op} {text_of(operand)}"
    if value == 0 or abs(value) > LARGEST or abs(value) < SMALLEST:
        continue
    exact("chain", "everyday chain", keys + " =", value)
    everyday -= 1
for _ in range(count):
    # Random typed numbers, 1 to 9 digits, the point anywhere.
    number = text_of(decimal(rng.randint(1, 9), rng.randint(0, 11)))
    by_bc("function", "ln", f"{number} ln", f"l({number})")
    by_bc("function", "log", f"{number} log", f"l({number})/l(10)")
    by_bc("function", "sqrt", f"{number} sqrt", f"sqrt({number})")
    by_bc("function", "x^1.7", f"{number} ^ 1.7 =", f"e(1.7*l({number}))")
    exact("function", "x2", f"{number} x2", Fraction(number) ** 2)
    exact("function", "1/x", f"{number} 1/x", 1 / Fraction(number))
ties = 0
while ties < count:
    # Squares with exactly 16 significant digits, the last a 5: a tie at the display's last digit.
    n = rng.randint(10 ** 6, 10 ** 7 - 1) * 10 + 5
    if len(str(n * n).rstrip("0")) != 16:
        continue
    x = Fraction(n, 10 ** rng.randint(0, 12))
    exact("function", "x2 tie", f"{text_of(x)} x2", x * x)
    ties += 1
for n in range(361):
    by_bc("function", "sin degrees", f"{n} sin", f"s({n}*p/180)", whole_degrees=True)
    by_bc("function", "cos degrees", f"{n} cos", f"c({n}*p/180)", whole_degrees=True)

json.dump(cases, open(f"{work}/cases.json", "w"))
with open(f"{work}/keys", "w") as out:
    for case in cases:
        out.write(case[2] + "\n")
with open(f"{work}/bc", "w") as out:
    out.write("scale=80\np=4*a(1)\n")
    for case in cases:
        if case[3][0] == "bc":
            out.write(case[3][1] + "\n")
PY

BC_LINE_LENGTH=0 bc -l <"$work/bc" >"$work/reference"
"$keys" <"$work/keys" >"$work/shown"

python3 - "$work" <<'PY'
import json, sys
from collections import Counter
from decimal import Decimal, ROUND_HALF_EVEN, ROUND_HALF_UP, getcontext
getcontext().prec = 120
work = sys.argv[1]

def shown(value):
    """The display's text of an exact value: 15 significant digits (14 with a three-digit
    exponent), halves away from zero (the decimal module's ROUND_HALF_UP)."""
    if value == 0:
        return "0"
    exponent = value.adjusted()
    digits = 14 if abs(exponent) >= 100 else 15
    rounded = value.quantize(Decimal(1).scaleb(exponent - digits + 1), rounding=ROUND_HALF_UP)
    if digits == 15 and abs(rounded.adjusted()) >= 100:
        rounded = value.quantize(Decimal(1).scaleb(exponent - 13), rounding=ROUND_HALF_UP)
    exponent = rounded.adjusted()
    if -4 <= exponent < 15:
        return format(rounded.normalize(), "f")
    mantissa = format(rounded.scaleb(-exponent).normalize(), "f")
    return f"{mantissa}E{'+' if exponent >= 0 else '-'}{abs(exponent):02d}"

cases = json.load(open(f"{work}/cases.json"))
bc = iter(open(f"{work}/reference").read().split())
got = open(f"{work}/shown").read().split("\n")
total, wrong, examples = Counter(), Counter(), {}
groups = {}
for (group, kind, keys, reference), display in zip(cases, got):
    if reference[0] == "exact":
        value = Decimal(reference[1])
    else:
        value = Decimal(next(bc))
        if reference[3] and abs(value) < Decimal("1e-40"):
            value = Decimal(0)  # a multiple of 90 degrees: the residue of bc's pi
        if reference[2]:  # tan: 9 decimal places first
            value = value.quantize(Decimal("1e-9"), rounding=ROUND_HALF_EVEN)
    right = shown(value)
    groups.setdefault(group, []).append(kind)
    total[kind] += 1
    # Digits, not layout: "0.0000105" and "1.05E-05" are the same answer.
    try:
        ok = Decimal(display) == Decimal(right)
    except ArithmeticError:
        ok = False
    if not ok:
        wrong[kind] += 1
        examples.setdefault(kind, f"{keys}: shows {display}, right is {right}")
for group in groups:
    kinds = list(dict.fromkeys(groups[group]))
    print(f"{group}s")
    for kind in kinds:
        print(f"  {kind:30} {wrong[kind]:6} of {total[kind]:6} wrong "
              f"({100 * wrong[kind] / total[kind]:5.1f} %)"
              + (f"   e.g. {examples[kind]}" if kind in examples else ""))
    n = sum(total[k] for k in kinds)
    w = sum(wrong[k] for k in kinds)
    balance = sum(total[k] for k in kinds if k.startswith("balance"))
    extra = f" ({balance} balance checks)" if balance else ""
    print(f"  {'all ' + group + 's':30} {w:6} of {n:6} wrong ({100 * w / n:5.2f} %){extra}")
PY
