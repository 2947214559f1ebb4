// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Reads "a b c" lines and writes each equation's answer line (invariant format), or "none"
// where the exact values do not fit: what check_with_sympy.py compares with a computer algebra
// system.
#include <iostream>
#include <sstream>
#include <string>

#include "app/quadratic/answer_line.h"

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        double a = 0, b = 0, c = 0;
        in >> a >> b >> c;
        const auto answer = app::quadratic::rootsAnswer(a, b, c, platform::NumberFormat::invariant(), "no real root");
        std::cout << (answer ? *answer : "none") << '\n';
    }
}
