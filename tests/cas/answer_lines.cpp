// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Reads "a b c" lines and writes each equation's answer line (invariant format); where the exact
// values do not fit, "approx " and the line written from the coefficients as read: what
// check_with_sympy.py compares with a computer algebra system. For a = 0, the line that solves
// b x + c = 0 instead, after "linear: ". After an exact line, each check by substitution of a
// rational root, a tab before each.
#include <iostream>
#include <sstream>
#include <string>

#include "app/quadratic/answer_line.h"
#include "app/quadratic/root_check.h"

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        // The digits as typed; the reading takes subnormals as they are.
        std::istringstream in(line);
        std::string a, b, c;
        in >> a >> b >> c;
        using app::shell::readInvariant;
        const auto ta = readInvariant(a), tb = readInvariant(b), tc = readInvariant(c);
        if (ta.value == 0) {
            const app::quadratic::LinearTexts words{"linear: %1", "no solution", "every x"};
            std::cout << app::quadratic::linearRoot(tb, tc, platform::NumberFormat::invariant(), words).line << '\n';
            continue;
        }
        const auto& format = platform::NumberFormat::invariant();
        const auto answer = app::quadratic::exactRoots(ta, tb, tc, format, "no real root");
        if (answer) {
            std::cout << answer->line;
            for (const auto& check : app::quadratic::substitutionChecks(ta, tb, tc, answer->roots, format, {"%1", "×"}))
                std::cout << '\t' << check.text;
            std::cout << '\n';
            continue;
        }
        const auto approximate = app::quadratic::approximateRootsAnswer(
            ta.value, tb.value, tc.value, platform::NumberFormat::invariant(), "no real root");
        std::cout << (approximate ? "approx " + *approximate : "none") << '\n';
    }
}
