#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Checks the determinant screen's working against sympy, through the app's script driver, on
random school matrices with up to three decimals, in English and in Spanish (decimal comma):
each product's factors are its diagonal's entries, every value written is the exact one rounded
to two decimals (halves away from zero; a value below a hundredth keeps its first significant
digit), "=" stands before a value only where it is written in full and "≈" wherever it is
rounded, and |A| is the determinant sympy computes."""
import os
import random
import re
import subprocess
import sys
import tempfile
from decimal import ROUND_HALF_UP, Decimal

import sympy

APP = sys.argv[1]
random.seed(20261225)
NAMES = "abcdefghi"
PRODUCTS = [("aeiNum", "aei"), ("dhc2Num", "dhc"), ("gb2f2Num", "gbf"),
            ("cegNum", "ceg"), ("fha2Num", "fha"), ("ib2d2Num", "ibd")]
LABELS = [p[0] for p in PRODUCTS] + ["TotalANum", "TotalBNum", "TOTALText", "TotalAB"]
APPROX = "\u2248"


def entry():
    kind = random.random()
    if kind < 0.3:
        return str(random.randint(-9, 9))
    places = random.choice([1, 2, 2, 3])
    return str(Decimal(random.randint(-999, 999)).scaleb(-places))


def rounded(value):
    """The text the working writes for an exact value, with '.' as the decimal mark."""
    if value == 0:
        return "0"
    d = Decimal(value.p) / Decimal(value.q) if value.q != 1 else Decimal(value.p)
    places = 2
    while abs(d.quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP)) == 0:
        places += 1
    text = format(d.quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP), "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def exact_text(value):
    """The value written in full, or None where it has no short decimal."""
    text = rounded(value)
    return text if sympy.Rational(text) == value else None


def check_value(where, relation, shown, value, comma):
    faults = []
    want = rounded(value)
    if comma:
        want = want.replace(".", ",")
    if shown != want:
        faults.append(f"{where}: shows {shown}, want {want} (exactly {value})")
    want_relation = "=" if exact_text(value) is not None else APPROX
    if relation != want_relation:
        faults.append(f"{where}: '{relation}' before {shown}, want '{want_relation}' (exactly {value})")
    return faults


LINE = re.compile(r"(.*)\)([=\u2248]) (\S+)")
DETERMINANT = re.compile(r"\|A\|([=\u2248]) (\S+)")


def check(entries, texts, comma):
    x = dict(zip(NAMES, (sympy.Rational(e) for e in entries)))
    faults = []
    sums = []
    for group in (PRODUCTS[:3], PRODUCTS[3:]):
        total = 0
        for label, letters in group:
            value = x[letters[0]] * x[letters[1]] * x[letters[2]]
            total += value
            m = LINE.fullmatch(texts[label])
            if not m:
                faults.append(f"{label} '{texts[label]}' is no product line")
                continue
            factors = m.group(1).lstrip("(").split(")X(")
            want = [rounded(x[c]) for c in letters]
            if comma:
                want = [w.replace(".", ",") for w in want]
            if factors != want:
                faults.append(f"{label}: factors {factors}, want {want}")
            faults += check_value(label, m.group(2), m.group(3), value, comma)
        sums.append(total)
    for label, total in zip(("TotalANum", "TotalBNum"), sums):
        m = LINE.fullmatch(texts[label])
        if not m:
            faults.append(f"{label} '{texts[label]}' is no sum line")
            continue
        faults += check_value(label, m.group(2), m.group(3), total, comma)
    determinant = sympy.Matrix(3, 3, [x[c] for c in NAMES]).det()
    if determinant != sums[0] - sums[1]:
        faults.append(f"Sarrus' sums give {sums[0] - sums[1]}, sympy {determinant}")
    for label in ("TOTALText", "TotalAB"):
        m = DETERMINANT.fullmatch(texts[label])
        if not m:
            faults.append(f"{label} '{texts[label]}' is no determinant line")
            continue
        faults += check_value(label, m.group(1), m.group(2), determinant, comma)
    return faults


def run(matrices, language, locale):
    script = ["ads fail"]
    for entries in matrices:
        script.append("screen EscenaSarrus")
        script += [f"type {n}Text {e}" for n, e in zip(NAMES, entries)]
        script += ["call SymbolDet.CanvasActivador", "call CalculadoraSarrus.Resolver", "wait 1.6",
                   "print " + " ".join(LABELS)]
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ)
        for kind in ("CACHE", "CONFIG", "DATA", "STATE"):
            env[f"XDG_{kind}_HOME"] = os.path.join(home, kind.lower())
        env["XDG_RUNTIME_DIR"] = home
        out = subprocess.run([APP, "--script", "-", "--locale", locale, "--language", language],
                             input="\n".join(script) + "\n", capture_output=True, text=True, env=env, check=True)
    lines = out.stdout.splitlines()
    assert len(lines) == len(LABELS) * len(matrices), (len(lines), len(matrices))
    for n in range(len(matrices)):
        texts = {}
        for line in lines[n * len(LABELS):(n + 1) * len(LABELS)]:
            name, _, text = line.partition(": ")
            texts[name] = text
        yield texts


def main():
    matrices = [[entry() for _ in NAMES] for _ in range(150)]
    # The halves the doubles miss, and an exact determinant between rounded products.
    matrices += [["0", "-1.5", "0", "-2.4", "1.5", "0.9", "0.3", "0", "-0.1"],
                 ["-1", "2", "0", "3", "-0.5", "-5", "1.5", "0.71", "0.25"],
                 ["0.5", "0", "0", "0", "0.5", "0", "0", "0", "0.5"]]
    failures, approximately = [], 0
    for language, locale, comma in (("en", "en_US", False), ("es", "es_ES", True)):
        for entries, texts in zip(matrices, run(matrices, language, locale)):
            approximately += sum(APPROX in texts[label] for label in LABELS)
            failures += [f"{language} {' '.join(entries)}: {f}" for f in check(entries, texts, comma)]
    print(f"{2 * len(matrices)} determinant workings checked against sympy, {approximately} lines with ≈")
    for f in failures[:20]:
        print("FAIL", f)
    if failures or approximately < 100:
        print(f"{len(failures)} failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
