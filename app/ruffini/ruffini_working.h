// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ruffini/exact_division.h"
#include "app/shell/exact.h"
#include "app/shell/number_text.h"
#include "platform/number_format.h"
#include "platform/working.h"

namespace app::ruffini {

// A root the divisions have found, as the root display and the factors write it.
struct FoundRoot {
    shell::Rational value;
    bool typedAsFraction = false;
};

// What one synthetic division is worked from, read when the press (or, for the second
// division, the moment after it) reads it.
struct DivisionInputs {
    // 0 for the first division of the polynomial typed, 1 to 3 for the quotients it leaves.
    std::size_t level = 0;
    // The degree chosen: it says which division is the last.
    std::int32_t degree = 6;
    TrialRoot root;
    // A number beyond the double range among the inputs: said on the answer line, nothing divided.
    std::optional<std::string> outOfRange;
    // The first division only: the coefficients as read, a to g, for the top row.
    std::array<shell::TypedNumber, 7> typed{};
    // What is divided, exactly (nothing where the exact values stopped fitting), and as the
    // tableau's fields hold it in doubles, highest power first.
    std::optional<std::vector<shell::Rational>> dividend;
    std::vector<double> floatingDividend;
    // The polynomial typed, exactly, and the roots found before this division: the answer line.
    std::optional<std::vector<shell::Rational>> polynomial;
    std::vector<FoundRoot> rootsBefore;
};

// The words a division writes, in the screen's language.
struct DivisionTexts {
    // "Quotient left: %1;  %2" filled with the quotient and the factorisation.
    std::function<std::string(const std::string& quotient, const std::string& factorised)> quotientLine;
};

// A division worked out, and what the screen keeps of it once the root is confirmed: the exact
// quotient the next division divides and the a, b, c handed to the quadratic screen.
struct DivisionWork {
    platform::Working working;
    bool isRoot = false;
    // Kept when the root is confirmed: the roots so far, with this one where it is exact.
    std::vector<FoundRoot> roots;
    std::optional<std::vector<shell::Rational>> quotient;
    std::vector<shell::Rational> handOver;
};

// The division as the screen reveals it, step by step and with the same waits: each product
// and sum written into its cell and stored in its field, the verdict on the remainder, and for
// a root the answer line, the root display and the next trial root's field. Its answer (kind
// "division") names the root tried, the remainder and whether it is 0, and the quotient.
DivisionWork workDivision(const DivisionInputs& in, const platform::NumberFormat& format, const DivisionTexts& texts);

// The elements of the first table that a degree shows (the signs and lines of the rows it
// reaches), in the order the symbol controller declares them; the others it hides.
std::vector<platform::Visibility> firstTableSymbols(std::int32_t degree);

// The divisor list of |value| in the list node `listNode`: emptied after 0.1 s, every divisor
// but the last 0.3 s later, the last (the value itself) 0.3 s after that. Each write is a list
// value whose parts are the divisors listed so far ("…" for the gap of a long list).
platform::Working workDivisorList(const std::string& listNode, bool independentTerm, double value,
                                  const platform::NumberFormat& format);

}  // namespace app::ruffini
