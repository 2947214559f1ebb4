#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""Checks Ruffini divisions of the real screen against sympy on random school cases (whole,
fractional and decimal roots, under the decimal point and a decimal comma): every product and
sum of each tableau, the verdict on the remainder, the root written, whether the root set stays
open, the quotient and the factorisation of the answer line, the a, b, c handed to the
quadratic screen, each verdict in words (the value of the polynomial or quotient at the trial
root), the candidate rational roots ±p/q beside the divisor lists with the tried ones marked,
and, once the quadratic screen has solved the quotient, the factorisation of the polynomial over
the rationals and the set of its real roots."""
import random
import re
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction

import sympy
from sympy.parsing.sympy_parser import (implicit_multiplication_application, parse_expr, rationalize,
                                        standard_transformations)

TOOL = sys.argv[1]
random.seed(20261224)
X = sympy.Symbol("x")
SUPERSCRIPTS = {"²": "**2", "³": "**3", "⁴": "**4", "⁵": "**5", "⁶": "**6"}
TRANSFORMS = standard_transformations + (implicit_multiplication_application, rationalize)


def decimal_text(value):
    """The shortest decimal of a finite decimal Fraction, as it is typed."""
    sign = "-" if value < 0 else ""
    value = abs(value)
    places = 0
    while (value * 10**places).denominator != 1:
        places += 1
    digits = str(value.numerator * 10**places // value.denominator)
    if places:
        digits = digits.rjust(places + 1, "0")
        digits = digits[:-places] + "." + digits[-places:]
    return sign + digits


def two_decimals(value):
    hundredths = (abs(value) * 100 * 2 + 1) // 2
    text = str(hundredths // 100)
    cents = hundredths % 100
    if cents:
        text += "." + f"{cents:02d}".rstrip("0")
    return ("-" if value < 0 else "") + text


def fraction_text(value):
    return str(value.numerator) if value.denominator == 1 else f"{value.numerator}/{value.denominator}"


def whole_text(value):
    """As the working writes a whole number: from 10^15 on, the double rounded to 15 significant
    digits, halves up."""
    if abs(value) < 10**15:
        return str(value)
    d = Decimal(float(value))
    exponent = d.adjusted() - 14
    return str(int(d.scaleb(-exponent).quantize(Decimal(1), rounding=ROUND_HALF_UP).scaleb(exponent)))


def tableau_text(value, as_fraction):
    if value.denominator == 1:
        return whole_text(value.numerator)
    return fraction_text(value) if as_fraction else two_decimals(value)


def read_trial(text):
    if "/" in text:
        p, q = text.split("/")
        return Fraction(int(p), int(q)), True
    return Fraction(text), False


def random_root():
    kind = random.random()
    if kind < 0.45:
        return Fraction(random.randint(-6, 6))
    if kind < 0.75:
        q = random.choice([2, 3, 4, 5, 6, 7, 9])
        return Fraction(random.choice([p for p in range(-9, 10) if p]), q)
    return Fraction(random.choice([p for p in range(-30, 31) if p % 10]), random.choice([10, 100]))


def trial_text(root):
    if root.denominator == 1:
        return str(root.numerator)
    if 10**6 % root.denominator == 0 and random.random() < 0.5:
        return decimal_text(root)
    # Sometimes unreduced: 2/6 for 1/3.
    k = random.choice([1, 1, 1, 2])
    return f"{root.numerator * k}/{root.denominator * k}"


def cases():
    for _ in range(350):
        degree = random.choice([3, 4, 5, 6])
        roots = [random_root() for _ in range(degree - 2)]
        # A whole factor for each fraction that is no finite decimal, so the coefficients stay typeable.
        poly = sympy.Integer(random.choice([1, 1, 2, -1, 3]))
        for r in roots:
            poly *= (r.denominator * X - r.numerator) if 10**6 % r.denominator else (X - sympy.Rational(r.numerator, r.denominator))
        poly *= random.choice([1, 2]) * X**2 + random.randint(-6, 6) * X + random.randint(-9, 9)
        coefficients = [Fraction(int(sympy.fraction(c)[0]), int(sympy.fraction(c)[1]))
                        for c in sympy.Poly(sympy.expand(poly), X).all_coeffs()]
        if len(coefficients) != degree + 1 or any(10**12 % c.denominator for c in coefficients):
            continue
        trials = []
        for r in roots:
            if random.random() < 0.4:
                trials.append(trial_text(random_root()))
            trials.append(trial_text(r))
        yield degree, coefficients, trials


def near_two_to_53():
    """Whole cases whose working passes 2^53, where a double is no longer exact: the roots n of
    (x − n)(x² + x + 1) for n near 2^26.5, after the trial roots n ± 1, whose tableaus reach n³."""
    for n in range(94906260, 94906270):
        poly = sympy.expand((X - n) * (X**2 + X + 1))
        coefficients = [Fraction(int(c)) for c in sympy.Poly(poly, X).all_coeffs()]
        yield 3, coefficients, [str(n + 1), str(n - 1), str(n)]


def parse(text, comma):
    text = text.replace("\u00a0", " ")
    if comma:
        text = text.replace(",", ".")
    for sup, power in SUPERSCRIPTS.items():
        text = text.replace(sup, power)
    return parse_expr(text.replace("−", "-"), transformations=TRANSFORMS, local_dict={"x": X})


MINUS = "\u2212"
SUBSCRIPTS = "\u2081\u2082\u2083"


def verdict_number(value, as_fraction):
    """A number of the verdicts exactly as it is: a finite decimal unless typed as a fraction,
    otherwise a fraction in lowest terms; the minus sign U+2212."""
    finite = 10**30 % value.denominator == 0
    text = decimal_text(value) if finite and not as_fraction else fraction_text(value)
    return text.replace("-", MINUS)


def expected_candidates(lead, constant, tried):
    """Every ±p/q in lowest terms by size, the positive first, a tried one marked."""
    if lead.denominator != 1 or constant.denominator != 1 or lead == 0 or constant == 0:
        return None
    values = {sympy.Rational(p, q) * s for p in sympy.divisors(abs(constant.numerator))
              for q in sympy.divisors(abs(lead.numerator)) for s in (1, -1)}
    if len(values) > 1000:
        return len(values), None
    texts = []
    for v in sorted(values, key=lambda v: (abs(v), -v)):
        value = Fraction(int(v.p), int(v.q))
        text = fraction_text(value).replace("-", MINUS)
        if value in tried:
            text += " \u2713" if tried[value] else " \u2717"
        texts.append(text)
    return len(values), texts


def check_candidates(tag, line, coefficients, tried, comma, failures):
    if not line.startswith("C "):
        failures.append(f"{tag}: no candidates line, {line!r}")
        return
    caption, listed = (part.strip() for part in line[2:].split("|"))
    want = expected_candidates(coefficients[0], coefficients[-1], tried)
    if want is None:
        if caption or listed:
            failures.append(f"{tag}: candidates {line!r} where there are none")
        return
    count, texts = want
    want_caption = f"Candidate roots \u00b1p/q: {count}" + ("" if texts else ", too many to list")
    got = [t.strip() for t in listed.split(",  ")] if listed else []
    if comma:
        got = [t.replace(",", ".") for t in got]
    if caption != want_caption or got != (texts or []):
        failures.append(f"{tag}: candidates {line!r}, expected {want_caption} | {texts}")


FACTOR = re.compile(r"\(([^()]*)\)([²³⁴⁵⁶]?)|x([²³⁴⁵⁶]?)")
POWERS = {"": 1, "²": 2, "³": 3, "⁴": 4, "⁵": 5, "⁶": 6}


def monic(factor):
    poly = sympy.Poly(factor, X)
    return sympy.expand(factor / poly.LC())


def check_factorisation(tag, typed, factorised, roots, comma, failures):
    """The product over the rationals, each factor irreducible as sympy's factor_list has it,
    the leading number in front, and the real roots, each once, by size, the irrational ones
    exactly in radical form with their value to two decimals."""
    match = re.fullmatch(r"Factorised: (.*) = (.*)", factorised.replace("\u00a0", " "))
    if not match:
        failures.append(f"{tag}: factorised line {factorised!r}")
        return
    whole, product = match.groups()
    if sympy.expand(parse(whole, comma) - typed) != 0:
        failures.append(f"{tag}: factorised line {factorised!r} names another polynomial")
        return
    first = FACTOR.search(product)
    lead_text = product[:first.start()] if first else product
    lead = {"": 1, MINUS: -1}.get(lead_text)
    if lead is None:
        lead = parse(lead_text.strip("()"), comma)
    got = {}
    at = first.start() if first else len(product)
    for factor in FACTOR.finditer(product, at):
        if factor.start() != at:
            break
        at = factor.end()
        inner, power, x_power = factor.groups()
        expression, times = (parse(inner, comma), POWERS[power]) if inner is not None else (X, POWERS[x_power])
        got[monic(expression)] = got.get(monic(expression), 0) + times
    if at != len(product):
        failures.append(f"{tag}: factorised line {factorised!r}: {product[at:]!r} is no factor")
        return
    constant, factors = sympy.factor_list(typed)
    want = {}
    for factor, times in factors:
        want[monic(factor)] = want.get(monic(factor), 0) + times
    # The same irreducible factors, each as often (sympy takes every factor's content out, the
    # screen only that of a quadratic of whole coefficients), and the product is the polynomial.
    if got != want:
        failures.append(f"{tag}: factorised line {factorised!r}, sympy: {constant} {factors}")
        return
    rest = sympy.Mul(*[f**m for f, m in got.items()])
    if sympy.expand(parse(product, comma) - typed) != 0 or not sympy.simplify(typed / rest / lead).is_constant():
        failures.append(f"{tag}: factorised line {factorised!r} is not the polynomial")
        return
    match = re.fullmatch(r"Real roots: \{(.*)\}", roots.replace("\u00a0", " "))
    if not match:
        failures.append(f"{tag}: real roots line {roots!r}")
        return
    want_roots = sorted(set(sympy.real_roots(sympy.Poly(typed, X))), key=lambda r: float(r))
    items = match.group(1).split("; ")
    if len(items) != len(want_roots):
        failures.append(f"{tag}: real roots {roots!r}, sympy: {want_roots}")
        return
    for item, want_root in zip(items, want_roots):
        exact, _, approximate = item.partition(" \u2248 ")
        value = parse(re.sub(r"√(\d+)", r"sqrt(\1)", exact.replace(" / ", "/")), comma)
        if sympy.simplify(value - want_root) != 0 or bool(approximate) == want_root.is_rational:
            failures.append(f"{tag}: real roots {roots!r}, sympy: {want_roots}")
            return
        if approximate:
            shown = float(approximate.replace(MINUS, "-").replace(",", ".") if comma else approximate.replace(MINUS, "-"))
            if abs(shown - float(want_root)) > 0.005 + 1e-12:
                failures.append(f"{tag}: real roots {roots!r}: {approximate} for {want_root}")
                return


def check_case(mode, degree, coefficients, trials, lines, failures):
    comma = mode == "comma"
    tag = f"{mode} {[decimal_text(c) for c in coefficients]} {trials}"
    typed = sum(sympy.Rational(c.numerator, c.denominator) * X**(degree - i) for i, c in enumerate(coefficients))
    dividend = list(coefficients)
    found = []
    level = 0
    # The last division may be repeated: a failing trial root leaves the root written before.
    last_label = None
    handed_quotient = None
    tried = {}
    check_candidates(tag, lines[0] if lines else "", coefficients, tried, comma, failures)
    divisions = [(line, lines[i + 1] if i + 1 < len(lines) else "") for i, line in enumerate(lines)
                 if line.startswith("D ")]
    for line, verdict_line in divisions:
        head, products, sums, root_label, answer = [part.strip() for part in line.split("|")]
        _, shown_level, trial = head.split()
        if comma:
            products, sums, root_label = (s.replace(",", ".") for s in (products, sums, root_label))
        if int(shown_level) != level:
            failures.append(f"{tag}: division {shown_level}, expected {level}")
            return
        root, as_fraction = read_trial(trial)
        want_sums = [dividend[0]]
        want_products = []
        for c in dividend[1:]:
            want_products.append(want_sums[-1] * root)
            want_sums.append(c + want_products[-1])
        got_sums = sums.split()
        # The third table brings its leading coefficient down in the general form.
        first = decimal_text(want_sums[0]) if level == 2 else tableau_text(want_sums[0], as_fraction)
        expected_sums = [first] + [tableau_text(v, as_fraction) for v in want_sums[1:]]
        expected_products = [tableau_text(v, as_fraction) for v in want_products]
        if got_sums != expected_sums or products.split() != expected_products:
            failures.append(f"{tag}: {trial}: tableau {products} | {sums}, expected {expected_products} | {expected_sums}")
            return
        is_root = want_sums[-1] == 0
        # The verdict: the polynomial (or the quotient) at the trial root, exactly.
        name = "P" if level == 0 else "Q" + SUBSCRIPTS[level - 1]
        root_words = verdict_number(root, as_fraction)
        if is_root:
            want_verdict = f"{name}({root_words}) = 0: {root_words} is a root"
        else:
            want_verdict = (f"{name}({root_words}) = {verdict_number(want_sums[-1], as_fraction)} \u2260 0: "
                            f"{root_words} is not a root")
        got_verdict = verdict_line[2:] if verdict_line.startswith("V ") else None
        if comma and got_verdict:
            got_verdict = got_verdict.replace(",", ".")
        if got_verdict != want_verdict:
            failures.append(f"{tag}: {trial}: verdict {verdict_line!r}, expected {want_verdict!r}")
            return
        tried[root] = tried.get(root, False) or is_root
        if not is_root:
            if root_label != (last_label or "-"):
                failures.append(f"{tag}: {trial}: root label {root_label!r}, remainder {want_sums[-1]}")
                return
            continue
        quotient = want_sums[:-1]
        found = found[:level] + [root]
        last = len(quotient) == 3
        root_text = fraction_text(root) if as_fraction else two_decimals(root)
        if last:
            a, b, c = quotient
            closing = " ; …" if a != 0 and b * b - 4 * a * c >= 0 else " }"
        else:
            closing = " ;"
        opening = ("{" if degree == 3 else "{ ") if level == 0 else ""
        if root_label != opening + root_text + closing:
            failures.append(f"{tag}: {trial}: root label {root_label!r}, expected {opening + root_text + closing!r}")
            return
        match = re.fullmatch(r"Quotient left: (.*);  (.*) = (.*)", answer)
        if not match:
            failures.append(f"{tag}: {trial}: answer line {answer!r}")
            return
        want_quotient = sum(sympy.Rational(v.numerator, v.denominator) * X**(len(quotient) - 1 - i)
                            for i, v in enumerate(quotient))
        left, whole, factorised = (parse(part, comma) for part in match.groups())
        factors = sympy.Mul(*[X - sympy.Rational(r.numerator, r.denominator) for r in found])
        if (sympy.expand(left - want_quotient) != 0 or sympy.expand(whole - typed) != 0
                or sympy.expand(factorised - typed) != 0 or sympy.expand(factorised - factors * want_quotient) != 0):
            failures.append(f"{tag}: {trial}: answer line {answer!r}")
            return
        if last:
            last_label = root_label
            handed_quotient = quotient
            continue
        dividend = quotient
        level += 1
    after = [line for line in lines if line.startswith("C ")]
    check_candidates(tag + " (after the divisions)", after[-1] if len(after) > 1 else "", coefficients, tried, comma,
                     failures)
    handed = [line for line in lines if line.startswith("Q ")]
    if handed_quotient:
        if not handed:
            failures.append(f"{tag}: no hand-over")
            return
        a, b, c = (parse(v, comma) for v in handed[0].split()[1:])
        q2, q1, q0 = (sympy.Rational(v.numerator, v.denominator) for v in handed_quotient)
        # The same roots: proportional to the quotient.
        if sympy.simplify(a * q1 - b * q2) != 0 or sympy.simplify(a * q0 - c * q2) != 0 or a == 0:
            failures.append(f"{tag}: handed over {handed[0]} for {handed_quotient}")
            return
        factorised = [line[2:] for line in lines if line.startswith("F ")]
        roots = [line[2:] for line in lines if line.startswith("R ")]
        if not factorised or not roots:
            failures.append(f"{tag}: no factorisation after the quadratic screen solved the quotient")
            return
        check_factorisation(tag, typed, factorised[0], roots[0], comma, failures)
        return True
    elif handed:
        failures.append(f"{tag}: handed over {handed[0]} before the quotient of degree 2")


def main():
    runs = []
    for degree, coefficients, trials in list(cases()) + list(near_two_to_53()):
        for mode in ("point", "comma"):
            runs.append((mode, degree, coefficients, trials))
    text = "".join(f"{mode} {degree} {' '.join(decimal_text(c) for c in coefficients)} | {' '.join(trials)}\n"
                   for mode, degree, coefficients, trials in runs)
    out = subprocess.run([TOOL], input=text, capture_output=True, text=True, check=True).stdout
    blocks = out.split("END\n")
    failures = []
    divisions = 0
    roots = 0
    factorised = 0
    for run, block in zip(runs, blocks):
        lines = block.strip("\n").split("\n") if block.strip() else []
        divisions += sum(1 for line in lines if line.startswith("D "))
        roots += sum(1 for line in lines if line.startswith("D ") and line.split("|")[3].strip() != "-")
        factorised += bool(check_case(*run, lines, failures))
    print(f"{len(runs)} exercises, {divisions} divisions ({roots} with remainder 0), their verdicts and candidates,"
          f" and {factorised} factorisations with their real roots checked against sympy")
    for f in failures[:20]:
        print("FAIL", f)
    if failures:
        print(f"{len(failures)} failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
