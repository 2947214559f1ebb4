// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shell/exact.h"
#include "platform/number_format.h"
#include "platform/working.h"

namespace app::quadratic {

// A polynomial over the rationals as a product: the number in front, the linear factors
// (x − r)ᵐ and, where the last two roots are not rational, the quadratic they leave.
struct Factorisation {
    struct Linear {
        shell::Rational root;
        int multiplicity = 1;
        friend bool operator==(const Linear&, const Linear&) = default;
    };
    // The leading coefficient; with a quadratic factor of whole coefficients, their common
    // factor (of the leading one's sign), else 1.
    shell::Rational lead{1, 1};
    // By root, smallest first, each root once.
    std::vector<Linear> linear;
    // Highest power first, with no rational root, its common factor taken out; empty when
    // every root is rational.
    std::vector<shell::Rational> quadratic;
    friend bool operator==(const Factorisation&, const Factorisation&) = default;
};

// `coefficients` (highest power first, the first not 0) divided by x − r for each of `roots`
// (a root found twice is a double root) and what is left, of degree 2 at most, split over the
// rationals. Nothing where a root leaves a remainder, more than a quadratic is left, or a value
// leaves the 128 bits.
std::optional<Factorisation> factorise(const std::vector<shell::Rational>& coefficients,
                                       const std::vector<shell::Rational>& roots);

// The words of the factorisation's lines, in the screen's language; each holds %1.
struct FactorisationTexts {
    std::string factorised;  // "Factorised: %1"
    std::string roots;       // "Real roots: %1"
};

// The lines and the values of a factorisation, as the quadratic screen shows them.
struct FactorisationLines {
    // "Factorised: x³ − 6x² + 11x − 6 = (x − 1)(x − 2)(x − 3)"
    std::string factorised;
    // "Real roots: {1; 2; 3}", a root that is not rational in radical form with its decimal.
    std::string roots;
    // The product "(x − 1)(x − 2)(x − 3)" alone.
    std::string product;
    // The real roots, smallest first: a rational one a number with its exact value, an
    // irrational one a radical (as the quadratic answer writes it) with the part
    // "approximation".
    std::vector<platform::Value> rootValues;
};

// The lines of `factorisation` of `coefficients`. Numbers as the divisions wrote them: finite
// decimals as decimals unless `fractions`, every other value as a fraction in lowest terms; the
// minus sign U+2212; factors side by side with no sign between them.
FactorisationLines factorisationLines(const std::vector<shell::Rational>& coefficients,
                                      const Factorisation& factorisation, bool fractions,
                                      const platform::NumberFormat& format, const FactorisationTexts& texts);

// `coefficients` factorised with `roots` (see factorise) added to a working that solves the
// quadratic it leaves: the lines written into "factorisedLine" and "realRootsLine" after the
// working's last step, and its answer given the entries "factorised" (the line, then the product
// with the parts "lead", one "root" per linear factor, its text the power, and "quadratic", its
// coefficients) and "realRoots" (FactorisationLines::rootValues). Nothing where factorise
// gives nothing.
void writeFactorisation(platform::Working& working, const std::vector<shell::Rational>& coefficients,
                        const std::vector<shell::Rational>& roots, bool fractions, const platform::NumberFormat& format,
                        const FactorisationTexts& texts);

}  // namespace app::quadratic
