#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Checks the quadratic answer lines against sympy on random school cases and on discriminants
n^2 - 1, n^2 and n^2 + 1 near 2^53: the roots are the equation's, in lowest terms, the square
factor all out, the decimals rounded right, the verdict right."""
import random
import re
import subprocess
import sys
from fractions import Fraction

import sympy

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


def main():
    inputs, equations = [], []
    for a, b, c in cases():
        texts = [typed(v) for v in (a, b, c)]
        if None in texts:
            continue
        inputs.append(" ".join(texts))
        equations.append((sympy.Rational(a.numerator, a.denominator), sympy.Rational(b.numerator, b.denominator),
                          sympy.Rational(c.numerator, c.denominator)))
    out = subprocess.run([TOOL], input="\n".join(inputs) + "\n", capture_output=True, text=True, check=True)
    lines = out.stdout.splitlines()
    assert len(lines) == len(inputs), (len(lines), len(inputs))
    failures, checked, fallbacks = [], 0, 0
    for line, (a, b, c), text in zip(lines, equations, inputs):
        if line == "none":
            fallbacks += 1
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
                if approx != two_decimals(sympy.N(value, 60)):
                    failures.append(f"{text}: {part}, want ≈ {two_decimals(sympy.N(value, 60))}")
            elif not value.is_integer and approx != two_decimals(value):
                failures.append(f"{text}: {part}, want ≈ {two_decimals(value)}")
        if disc == 0 and len(got) != 1:
            failures.append(f"{text}: a double root written as two")
        got = sorted(got, key=lambda r: sympy.N(r, 50))
        if len(got) != len(real) or any(sympy.simplify(g - w) != 0 for g, w in zip(got, real)):
            failures.append(f"{text}: {line}, want {real}")
    print(f"{checked} answer lines checked against sympy, {fallbacks} beyond the exact representation")
    for f in failures[:20]:
        print("FAIL", f)
    if failures or checked < 700:
        print(f"{len(failures)} failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
