#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Checks the quadratic screen's working against sympy, through the app's script driver: whole
school cases and discriminants near and beyond 2^53 (n^2 - 1, n^2, n^2 + 1, and square factors
planted below and above the search bound of 1000). The whole root is the exact one, the square
factor taken out is the largest up to 1000, what stays under the root is the rest, and the
radical form written equals the root sympy gives. From 10^15 on a number is written with 15
significant digits, so there only the digits are compared."""
import os
import random
import re
import subprocess
import sys
import tempfile

import sympy

APP = sys.argv[1]
random.seed(20261224)
LABELS = ["hNumber", "iNumber", "kNumber", "kNumber2", "mNumber", "mNumber2"]


def equation_for(disc):
    """Whole a = 1, b, c with b^2 - 4c = disc (disc is 0 or 1 modulo 4)."""
    b = disc % 4  # 0 or 1
    return 1, b, (b * b - disc) // 4


def cases():
    for _ in range(200):
        a = random.choice([i for i in range(-9, 10) if i])
        yield a, random.randint(-20, 20), random.randint(-30, 30)
    for n in list(range(94906260, 94906270)) + [134217729, 150000001, 189812530, 189812531]:
        if n % 2:
            yield equation_for(n * n - 1)
        else:
            yield equation_for(n * n + 1)
        yield equation_for(n * n)
    # Square factors planted in discriminants from 2^53 to 2^55, some beyond the search bound.
    planted = 0
    while planted < 150:
        s = random.randint(2, 1000 if planted % 3 else 5000)
        disc = s * s * random.randint(2**53 // (s * s), 2**55 // (s * s))
        if disc % 4 in (0, 1) and 2**53 < disc < 2**55:
            planted += 1
            yield equation_for(disc)


def written(n):
    """A whole number as the working writes it: in full below 10^15, else 15 significant digits."""
    sign, n = ("-" if n < 0 else ""), abs(n)
    if n < 10**15:
        return sign + str(n)
    step = 10 ** (len(str(n)) - 15)
    return sign + str((n + step // 2) // step * step)


def largest_square_factor(n):
    return max((k for k in range(2, 1001) if n % (k * k) == 0), default=None)


RADICAL = re.compile(r" ?(-?\d+)([+-])(-?\d*)  (\d+)")


def check(a, b, c, texts):
    """The faults of one equation's working, as texts."""
    disc = b * b - 4 * a * c
    if disc <= 0:
        return []
    faults = []
    want = [(-b + sympy.sqrt(disc)) / (2 * a), (-b - sympy.sqrt(disc)) / (2 * a)]
    root = sympy.sqrt(disc)
    if root.is_integer:
        if texts["iNumber"] != written(int(root)):
            faults.append(f"iNumber {texts['iNumber']}, want {written(int(root))}")
        for num, den, w in (("kNumber", "kNumber2", want[0]), ("mNumber", "mNumber2", want[1])):
            got = sympy.Rational(int(texts[num]), int(texts[den]))
            if got != w:
                faults.append(f"{num}/{den} {texts[num]}/{texts[den]}, want {w}")
        return faults
    factor = largest_square_factor(disc)
    for num, den, w in (("kNumber", "kNumber2", want[0]), ("mNumber", "mNumber2", want[1])):
        m = RADICAL.fullmatch(texts[num])
        if not m:
            faults.append(f"{num} '{texts[num]}' is no radical form")
            continue
        lead, sign, coefficient, radicand = int(m.group(1)), m.group(2), m.group(3), m.group(4)
        coefficient = int(coefficient) if coefficient else 1
        divisor = int(texts[den]) if texts[den] else 1
        # Without a bar the lead and the factor are already divided by 2a.
        taken = abs(coefficient * (2 * a if not texts[den] else 1))
        if factor is None:
            if taken != 1 or radicand != written(disc):
                faults.append(f"{num} '{texts[num]}': {disc} has no square factor up to 1000")
            inside = disc
        else:
            if taken != factor:
                faults.append(f"{num} '{texts[num]}': factor {taken}, want {factor}")
            inside = disc // (factor * factor)
            if radicand != written(inside):
                faults.append(f"{num} '{texts[num]}': radicand {radicand}, want {written(inside)}")
        # The value written, with what stays under the root taken exactly.
        value = (lead + (1 if sign == "+" else -1) * coefficient * sympy.sqrt(inside)) / divisor
        if sympy.simplify(value - w) != 0:
            faults.append(f"{num} '{texts[num]}' over '{texts[den]}' is {value}, want {w}")
    return faults


def main():
    equations = list(cases())
    script = []
    for a, b, c in equations:
        # A fresh visit each time, so that no press is the review turn.
        script += ["screen EscenaSegundoGrado", f"type aText {a}", f"type bText {b}", f"type cText {c}",
                   "call CalculadoraSegundoGrado.AplicarEcuacion", "wait 2.5", "print " + " ".join(LABELS)]
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ)
        for kind in ("CACHE", "CONFIG", "DATA", "STATE"):
            env[f"XDG_{kind}_HOME"] = os.path.join(home, kind.lower())
        env["XDG_RUNTIME_DIR"] = home
        out = subprocess.run([APP, "--script", "-", "--locale", "en_US", "--language", "en"],
                             input="\n".join(script) + "\n", capture_output=True, text=True, env=env, check=True)
    lines = out.stdout.splitlines()
    assert len(lines) == len(LABELS) * len(equations), (len(lines), len(equations))
    failures, checked, beyond = [], 0, 0
    for n, (a, b, c) in enumerate(equations):
        texts = {}
        for line in lines[n * len(LABELS):(n + 1) * len(LABELS)]:
            name, _, text = line.partition(": ")
            texts[name] = text
        disc = b * b - 4 * a * c
        if disc > 0:
            checked += 1
            beyond += disc > 2**53
        failures += [f"{a} {b} {c}: {fault}" for fault in check(a, b, c, texts)]
    print(f"{checked} workings checked against sympy, {beyond} of them with a discriminant beyond 2^53")
    for f in failures[:20]:
        print("FAIL", f)
    if failures or beyond < 40:
        print(f"{len(failures)} failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
