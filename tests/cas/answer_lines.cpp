// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Reads "a b c" lines and writes each equation's answer line (invariant format); where the exact
// values do not fit, "approx " and the line written from the coefficients as read: what
// check_with_sympy.py compares with a computer algebra system.
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/quadratic/answer_line.h"

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        // strtod, which reads subnormals as they are.
        char* at = line.data();
        const double a = std::strtod(at, &at);
        const double b = std::strtod(at, &at);
        const double c = std::strtod(at, &at);
        const auto answer = app::quadratic::rootsAnswer(a, b, c, platform::NumberFormat::invariant(), "no real root");
        if (answer) {
            std::cout << *answer << '\n';
            continue;
        }
        const auto approximate =
            app::quadratic::approximateRootsAnswer(a, b, c, platform::NumberFormat::invariant(), "no real root");
        std::cout << (approximate ? "approx " + *approximate : "none") << '\n';
    }
}
