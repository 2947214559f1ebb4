#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Checks the fractions screen's working against sympy, through the app's script driver, on
random school cases of the four operations (whole, negative and decimal terms, zero
denominators): the answer in lowest terms is the exact result sympy gives, the decimal value is
that result to two decimals, and the sign before it reads "≈" exactly where two decimals do not
hold the result, "=" where they do."""
import json
import random
import subprocess
import sys
import tempfile

import sympy

APP = sys.argv[1]
random.seed(20261225)
OPERATIONS = ["multiplication", "addition", "subtraction", "division"]
APPROXIMATELY = "\u2248"


def term():
    kind = random.random()
    if kind < 0.7:
        return str(random.randint(-12, 12))
    places = 2 if kind < 0.9 else 3
    text = "%.*f" % (places, random.randint(-10**(places + 1), 10**(places + 1)) / 10**places)
    return text.rstrip("0").rstrip(".") if "." in text else text


def cases():
    for _ in range(150):
        yield random.randrange(4), [term() for _ in range(4)]


def exact(text):
    return sympy.Rational(text)


def two_decimals(value):
    """The value to two decimals, halves away from zero, as sympy rounds it."""
    scaled = abs(value) * 100
    whole = sympy.floor(scaled + sympy.Rational(1, 2))
    return sympy.sign(value) * whole / 100


def main():
    failures = []
    checked = 0
    for operation, terms in cases():
        script = "screen ResolverFracciones\nads fail\nchoose Operacion %d\n" % operation
        for field, text in zip(["aText", "bText", "cText", "dText"], terms):
            script += "type %s %s\n" % (field, text)
        script += "call CalculadoraFracciones.Resolver\nwait 1.5\nworking\nanswer\n"
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write(script)
        out = subprocess.run([APP, "--script", f.name], capture_output=True, text=True, check=True).stdout
        lines = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
        steps = [line for line in lines if "element" in line]
        answers = [line for line in lines if "element" not in line]
        a, b, c, d = (exact(t) for t in terms)
        what = "%s/%s %s %s/%s" % (terms[0], terms[1], OPERATIONS[operation], terms[2], terms[3])
        if b == 0 or d == 0 or (operation == 3 and c == 0):
            if answers and "result" in answers[0]:
                failures.append("%s: a result where there is none: %s" % (what, answers[0]))
            continue
        want = [a / b * c / d, a / b + c / d, a / b - c / d, a / b / (c / d)][operation]
        checked += 1
        result = answers[0]["result"][0] if answers and "result" in answers[0] else None
        if result is None or exact(result["exact"]) != want:
            failures.append("%s: the answer %s, sympy %s" % (what, result and result["exact"], want))
            continue
        decimal = [s for s in steps if s["element"] == "mNumber"][-1]
        if exact(decimal["text"]) != two_decimals(want) and abs(want) >= sympy.Rational(1, 200):
            failures.append("%s: the decimal %s, sympy %s" % (what, decimal["text"], two_decimals(want)))
        # The sign before the decimal value: "≈" exactly where two decimals do not hold the result.
        if abs(want) >= sympy.Rational(1, 200):
            expected = "=" if two_decimals(want) == want else APPROXIMATELY
            written = [s["text"] for s in steps if s["element"] == "SimboloIgual4"]
            if written != [expected]:
                failures.append("%s: the sign before %s reads %s, want %s" % (what, decimal["text"], written, expected))
    for failure in failures[:20]:
        print(failure)
    print("%d solutions checked against sympy, %d failures" % (checked, len(failures)))
    return 1 if failures or checked < 100 else 0


if __name__ == "__main__":
    sys.exit(main())
