#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Checks the quadratic answer lines against sympy on random school cases and on discriminants
n^2 - 1, n^2 and n^2 + 1 near 2^53: the roots are the equation's, in lowest terms, the square
factor all out, the decimals rounded right, the verdict right. Coefficients at the edges of the
number range (near 1e37, 1e-38, 2^53, 2^63, 2^127, the largest doubles and the subnormals),
where the exact values do not fit, give approximate lines: those are checked against the roots
of the coefficients as read, the verdict exactly and each root as its rounded text. With a = 0
the line solves b x + c = 0: its root in lowest terms, or no solution, or every x. After an exact
line, each rational root is put back into the equation once: the line reads as a x² + b x + c
with that root for x, and comes to the 0 it says."""
import itertools
import random
import re
import subprocess
import sys
from fractions import Fraction

import mpmath
import sympy
from sympy.parsing.sympy_parser import parse_expr, rationalize, standard_transformations

mpmath.mp.dps = 60

TOOL = sys.argv[1]
random.seed(20261224)


def cases():
    for _ in range(400):
        a = random.choice([i for i in range(-9, 10) if i])
        yield Fraction(a), Fraction(random.randint(-20, 20)), Fraction(random.randint(-30, 30))
    for _ in range(300):
        a = Fraction(random.choice([i for i in range(-30, 31) if i]), 10)
        yield a, Fraction(random.randint(-99, 99), 10), Fraction(random.randint(-99, 99), 100)
    for _ in range(66):
        # Roots chosen first: a double root in decimals, or two decimal roots.
        r, s = Fraction(random.randint(-50, 50), 10), Fraction(random.randint(-50, 50), 10)
        if random.random() < 0.3:
            s = r
        yield Fraction(1), -(r + s), r * s
    for n in range(94906260, 94906270):
        if n % 2 == 1:
            yield Fraction(1), Fraction(0), Fraction(-(n * n - 1), 4)  # D = n^2 - 1
            yield Fraction(1), Fraction(1), Fraction(-(n * n - 1), 4)  # D = n^2
        else:
            yield Fraction(1), Fraction(1), Fraction(-(n * n), 4)  # D = n^2 + 1


def edge_texts():
    """Coefficient texts at the edges of the number range, as a pupil may type them."""
    yield "1", "1e155", "-4"  # roots 4e-155 and -1e155
    yield "1", "1e20", "-4"  # 4e-20 and -1e20
    yield "1e-38", "2", "4294967297"  # -2147483648.5 and -2e38
    yield "1", "-1e20", "-4"
    yield "-3", "1e200", "7e-200"
    yield "1e-300", "1", "1e300"  # no real root
    yield "1e-300", "1e300", "1"  # roots -1e-300 and -1e600, beyond double
    yield "1.7976931348623157e308", "1.7976931348623157e308", "-1.7976931348623157e308"
    yield "5e-324", "1", "-5e-324"  # subnormals
    yield "4.9406564584124654e-324", "-1e-310", "-2.2250738585072014e-308"
    yield "2.2250738585072014e-308", "0", "-1e308"
    yield "1e37", "1e-38", "-1e37"
    yield "3.4e37", "1e38", "-1e-38"
    # Doubles themselves, so that the equation typed is the equation read.
    yield "1", "9007199254740992", "-9007199254740994"  # 2^53, 2^53 + 2
    yield "1", "-9223372036854775808", "9223372036854777856"  # 2^63, 2^63 + 2^11
    yield "1", "170141183460469231731687303715884105728", "1"  # 2^127
    yield "-170141183460469231731687303715884105728", "1", "1.5"
    # A double root of the coefficients as read: (2^300 x + 2^-400)^2 written out.
    yield repr(2.0 ** 600), repr(2.0 ** -99), repr(2.0 ** -800)
    # b^2 = 4ac up to the rounding of c: the verdict rests on the last bit.
    for k in range(6):
        yield "1", repr(2 * (2.0 ** 60 + 1) * 2.0 ** 400), repr(float((2 ** 60 + 1 + k) ** 2) * 2.0 ** 800)
    rng = random.Random(25)
    for _ in range(300):
        def edge():
            return "%s%de%d" % (rng.choice(["", "-"]), rng.randint(1, 999), rng.randint(-320, 305))
        yield edge(), edge(), edge()


def typed(x):
    """The decimal text a pupil would type; None when it is not a finite decimal."""
    d = x.denominator
    while d % 2 == 0:
        d //= 2
    while d % 5 == 0:
        d //= 5
    if d != 1:
        return None
    if x.denominator == 1:
        return str(x.numerator)
    return str(sympy.Rational(x.numerator, x.denominator).evalf(40)).rstrip("0")


def parse_root(text):
    """'(p + q√t) / den ≈ v' into (sympy value, p, q, t, den, v)."""
    exact, _, approx = text.partition(" ≈ ")
    exact = exact.replace("−", "-")
    m = re.fullmatch(r"\(?(?:(-?\d+) ([+-]) )?(-?)(\d*)√(\d+)\)?(?: / (\d+))?", exact)
    if m:
        p = int(m.group(1) or 0)
        sign = -1 if (m.group(2) == "-" or m.group(3) == "-") else 1
        q = sign * int(m.group(4) or 1)
        t, den = int(m.group(5)), int(m.group(6) or 1)
        return (sympy.Integer(p) + q * sympy.sqrt(t)) / den, (p, q, t, den), approx
    num, _, den = exact.partition("/")
    return sympy.Rational(int(num), int(den or 1)), None, approx


def two_decimals(value):
    hundredths = abs(value) * 100
    n = int(sympy.floor(hundredths + sympy.Rational(1, 2)))
    text = str(n // 100)
    if n % 100:
        text += "." + f"{n % 100:02d}".rstrip("0")
    return ("-" if value < 0 else "") + text


def fifteen_digits(value):
    """The value reduced to 15 significant digits, halves up, as the number text does first."""
    if value == 0:
        return value
    exponent = int(mpmath.floor(mpmath.log10(abs(value))))
    step = mpmath.mpf(10) ** (exponent - 14)
    return mpmath.sign(value) * mpmath.floor(abs(value) / step + mpmath.mpf(1) / 2) * step


def approximate_text(value):
    """A root as the approximate line writes it: two decimals from 0.005 to 10^15, the first
    significant digit down to 10^-4, the scientific form with two decimals beyond."""
    value = mpmath.mpf(value)
    if value == 0:
        return "0"
    size, sign = abs(value), ("-" if value < 0 else "")
    if mpmath.mpf(5) / 1000 <= size < mpmath.mpf(10) ** 15:
        hundredths = int(mpmath.floor(abs(fifteen_digits(value)) * 100 + mpmath.mpf(1) / 2))
        text = str(hundredths // 100) + ("." + f"{hundredths % 100:02d}".rstrip("0") if hundredths % 100 else "")
        return sign + text
    exponent = int(mpmath.floor(mpmath.log10(size)))
    if mpmath.mpf(1) / 10**4 <= size < mpmath.mpf(5) / 1000:
        digit = int(mpmath.floor(size / mpmath.mpf(10) ** exponent + mpmath.mpf(1) / 2))
        if digit == 10:
            digit, exponent = 1, exponent + 1
        return sign + "0." + "0" * (-exponent - 1) + str(digit)
    hundredths = int(mpmath.floor(size / mpmath.mpf(10) ** exponent * 100 + mpmath.mpf(1) / 2))
    if hundredths == 1000:
        hundredths, exponent = 100, exponent + 1
    mantissa = str(hundredths // 100) + ("." + f"{hundredths % 100:02d}".rstrip("0") if hundredths % 100 else "")
    return "%s%sE%s%02d" % (sign, mantissa, "-" if exponent < 0 else "+", abs(exponent))


def roots_of(a, b, c):
    """The real roots (-b + √D) / 2a and (-b - √D) / 2a, the one nearer 0 as 2c / (-b ∓ √D):
    the same numbers, without the cancellation that would eat the digits."""
    A, B, C = (mpmath.mpf(v.p) / v.q for v in (a, b, c))
    disc = b * b - 4 * a * c
    if disc == 0:
        return [-B / (2 * A)]
    root = mpmath.sqrt(mpmath.mpf(disc.p) / disc.q)
    if B >= 0:
        return [2 * C / (-B - root), (-B - root) / (2 * A)]
    return [(-B + root) / (2 * A), 2 * C / (-B + root)]


def allowed_texts(value):
    """A rounding boundary within the working precision's reach may go either way."""
    tiny = mpmath.mpf(10) ** -17
    return {approximate_text(value * (1 + d)) for d in (0, tiny, -tiny)}


def check_approximate(text, line):
    """The line for the coefficients as read (the doubles nearest the texts), exactly decided."""
    a, b, c = (sympy.Rational(*Fraction(float(t)).as_integer_ratio()) for t in text.split())
    disc = b * b - 4 * a * c
    if disc < 0:
        return [] if line == "no real root" else [f"{text}: {line}, want no real root (discriminant < 0)"]
    want = list(zip(["x"] if disc == 0 else ["x₁", "x₂"], roots_of(a, b, c)))
    parts = line.split(";  ")
    if len(parts) != len(want):
        return [f"{text}: {line}, want {len(want)} root(s)"]
    failures = []
    for part, (name, root) in zip(parts, want):
        allowed = allowed_texts(root)
        got = part.split(" ≈ ", 1)
        if len(got) != 2 or got[0] != name or got[1] not in allowed:
            failures.append(f"{text}: {part}, want {name} ≈ {' or '.join(sorted(allowed))}")
    return failures


X = sympy.Symbol("x")
VALUE = re.compile(r"\(−?\d+(?:/\d+)?\)|(?<![\d./])\d+(?:/\d+)?(?![\d./])")


def as_sympy(text):
    """A side as the check writes it, exactly: decimals as the fractions they are."""
    text = text.replace("−", "-").replace("×", "*").replace("²", "**2")
    return parse_expr(text, transformations=standard_transformations + (rationalize,), local_dict={"x": X})


def check_checks(text, a, b, c, checks):
    """Each check: 'SIDE = RESULT ✓', SIDE the equation with a root for x (some choice of the
    values in it read as x gives a x² + b x + c exactly), RESULT what SIDE comes to, 0. Every
    distinct rational root is checked once, and nothing else."""
    failures = []
    disc = b * b - 4 * a * c
    rational = set()
    if disc >= 0 and sympy.sqrt(disc).is_rational:
        rational = {(-b + sympy.sqrt(disc)) / (2 * a), (-b - sympy.sqrt(disc)) / (2 * a)}
    put_in = []
    for check in checks:
        side, equals, rest = check.partition(" = ")
        result, _, verdict = rest.partition(" ")
        if not equals or verdict != "✓" or result != "0":
            failures.append(f"{text}: check {check!r} does not come to 0 ✓")
            continue
        if as_sympy(side) != 0:
            failures.append(f"{text}: check {check!r} comes to {as_sympy(side)}, not 0")
        square = re.match(r"−?(?:[\d.]+ × )?(\(−?\d+(?:/\d+)?\)|\d+(?:/\d+)?)²", side)
        if not square:
            failures.append(f"{text}: check {check!r} does not begin with the square of a value")
            continue
        value_text = square.group(1)
        put_in.append(as_sympy(value_text))
        if (value_text.startswith("(")) != (put_in[-1] < 0 or not put_in[-1].is_integer):
            failures.append(f"{text}: check {check!r}: {value_text} in parentheses only when negative or a fraction")
        places = [m for m in VALUE.finditer(side) if m.group(0) == value_text]
        polynomial = sympy.expand(a * X**2 + b * X + c)
        fits = False
        for n in range(1, len(places) + 1):
            for chosen in itertools.combinations(places, n):
                rebuilt, at = "", 0
                for m in chosen:
                    rebuilt += side[at:m.start()] + "x"
                    at = m.end()
                if sympy.expand(as_sympy(rebuilt + side[at:]) - polynomial) == 0:
                    fits = True
                    break
            if fits:
                break
        if not fits:
            failures.append(f"{text}: check {check!r} is not {polynomial} with a value for x")
    if sorted(put_in) != sorted(rational):
        failures.append(f"{text}: checks put in {put_in}, want each of {sorted(rational)} once")
    return failures


def linear_cases():
    for _ in range(150):
        yield Fraction(random.randint(-12, 12)), Fraction(random.randint(-30, 30))
    for _ in range(150):
        yield Fraction(random.randint(-99, 99), 10), Fraction(random.randint(-999, 999), 100)
    yield Fraction(0), Fraction(0)
    yield Fraction(0), Fraction(7, 10)


def check_linear():
    """The a = 0 lines against sympy's solution of b x + c = 0."""
    inputs, equations = [], []
    for b, c in linear_cases():
        inputs.append("0 %s %s" % (typed(b), typed(c)))
        equations.append((sympy.Rational(b.numerator, b.denominator), sympy.Rational(c.numerator, c.denominator)))
    out = subprocess.run([TOOL], input="\n".join(inputs) + "\n", capture_output=True, text=True, check=True)
    lines = out.stdout.splitlines()
    assert len(lines) == len(inputs), (len(lines), len(inputs))
    failures, kinds = [], set()
    x = sympy.Symbol("x")
    for line, (b, c), text in zip(lines, equations, inputs):
        if b == 0:
            want = "linear: every x" if c == 0 else "linear: no solution"
            kinds.add(want)
            if line != want:
                failures.append(f"{text}: {line}, want {want}")
            continue
        kinds.add("one root")
        (root,) = sympy.solve(b * x + c, x)
        m = re.fullmatch(r"linear: x = (-?\d+)(?:/(\d+))?", line)
        if not m:
            failures.append(f"{text}: {line}, want x = {root}")
            continue
        num, den = int(m.group(1)), int(m.group(2) or 1)
        if sympy.gcd(num, den) != 1 or den < 1 or (den == 1 and m.group(2)):
            failures.append(f"{text}: {line} is not in lowest terms")
        if sympy.Rational(num, den) != root:
            failures.append(f"{text}: {line}, want x = {root}")
    print(f"{len(lines)} linear lines (a = 0) checked against sympy")
    if len(kinds) != 3:
        failures.append(f"the linear cases cover only {sorted(kinds)}")
    return failures


def main():
    inputs, equations = [], []
    for a, b, c in cases():
        texts = [typed(v) for v in (a, b, c)]
        if None in texts:
            continue
        inputs.append(" ".join(texts))
        equations.append((sympy.Rational(a.numerator, a.denominator), sympy.Rational(b.numerator, b.denominator),
                          sympy.Rational(c.numerator, c.denominator)))
    for texts in edge_texts():
        if float(texts[0]) == 0:
            continue
        inputs.append(" ".join(texts))
        equations.append(tuple(sympy.Rational(Fraction(t).numerator, Fraction(t).denominator) for t in texts))
    out = subprocess.run([TOOL], input="\n".join(inputs) + "\n", capture_output=True, text=True, check=True)
    lines = out.stdout.splitlines()
    assert len(lines) == len(inputs), (len(lines), len(inputs))
    failures, checked, fallbacks, substitutions = [], 0, 0, 0
    for output, (a, b, c), text in zip(lines, equations, inputs):
        line, *checks = output.split("\t")
        if line.startswith("approx ") and checks:
            failures.append(f"{text}: an approximate line with checks {checks}")
        if not line.startswith("approx "):
            failures += check_checks(text, a, b, c, checks)
            substitutions += len(checks)
        if line.startswith("approx "):
            fallbacks += 1
            failures += check_approximate(text, line[len("approx "):])
            continue
        checked += 1
        disc = b * b - 4 * a * c
        root = sympy.sqrt(disc) if disc >= 0 else None
        real = [] if root is None else sorted({(-b + root) / (2 * a), (-b - root) / (2 * a)}, key=lambda r: sympy.N(r, 50))
        if line == "no real root":
            if disc >= 0:
                failures.append(f"{text}: said no real root, discriminant {disc}")
            continue
        parts = [part.split(" = ", 1)[1] for part in line.split(";  ")]
        got = []
        for part in parts:
            value, radical, approx = parse_root(part)
            got.append(value)
            if radical:
                p, q, t, den = radical
                if sympy.gcd(sympy.gcd(p, q), den) != 1 or any(e > 1 for e in sympy.factorint(t).values()):
                    failures.append(f"{text}: {part} is not in lowest terms")
                allowed = allowed_texts(mpmath.mpf(sympy.N(value, 60, maxn=4000)))
                if approx not in allowed:
                    failures.append(f"{text}: {part}, want ≈ {' or '.join(sorted(allowed))}")
            elif not value.is_integer:
                # Two decimals exactly where they hold the value, else as an approximate root.
                size = abs(value)
                want = ({two_decimals(value)} if sympy.Rational(5, 1000) <= size < 10**15
                        else allowed_texts(mpmath.mpf(value.p) / value.q))
                if approx not in want:
                    failures.append(f"{text}: {part}, want ≈ {' or '.join(sorted(want))}")
        if disc == 0 and len(got) != 1:
            failures.append(f"{text}: a double root written as two")
        got = sorted(got, key=lambda r: sympy.N(r, 50))
        if len(got) != len(real) or any(sympy.simplify(g - w) != 0 for g, w in zip(got, real)):
            failures.append(f"{text}: {line}, want {real}")
    print(f"{checked} answer lines checked against sympy, {fallbacks} approximate ones beyond the exact representation, "
          f"{substitutions} checks by substitution")
    failures += check_linear()
    for f in failures[:20]:
        print("FAIL", f)
    if failures or checked < 700 or fallbacks < 250:
        print(f"{len(failures)} failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
