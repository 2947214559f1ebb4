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

#include "app/ruffini/candidates.h"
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

// A trial root some division of the polynomial has tried, and whether it was a root there.
struct TriedRoot {
    shell::Rational value;
    bool isRoot = false;
};

// The candidate rational roots beside the divisor lists, as the screen shows them: the
// caption with how many there are, the list with the tried ones marked.
struct CandidateView {
    RationalCandidates candidates;
    std::vector<TriedRoot> tried;
    // "Candidate roots ±p/q: 12"; with `listed` false, too many to list.
    std::function<std::string(std::size_t count, bool listed)> caption;
};

// The candidates as a list value: "1", "−1", "1/2", …, a tried one followed by " ✓" when it is
// a root, " ✗" when it is not; the parts named "candidate", "root" or "not a root".
platform::Value candidateList(const RationalCandidates& candidates, const std::vector<TriedRoot>& tried,
                              const platform::NumberFormat& format);
// Writes the caption ("candidatesCount") and the list ("candidatesList"), empty ones where the
// view has no candidate (a count of 0); nothing without a view.
void writeCandidates(platform::Working& w, const CandidateView* view, const platform::NumberFormat& format);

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
    // The candidates shown beside the divisor lists, if any: their marks follow the verdict.
    std::optional<CandidateView> candidates;
};

// The words a division writes, in the screen's language.
struct DivisionTexts {
    // "Quotient left: %1;  %2" filled with the quotient and the factorisation.
    std::function<std::string(const std::string& quotient, const std::string& factorised)> quotientLine;
    // What the verdict calls the polynomial divided: "P" for the one typed, "Q₁" for the
    // quotient the first root leaves, and so on.
    std::function<std::string(std::size_t level)> dividendName;
    // The verdict in words after its equality: "P(1) = −2 ≠ 0: 1 is not a root",
    // "P(2) = 0: 2 is a root".
    std::function<std::string(bool isRoot, const std::string& equality, const std::string& root)> verdict;
};

// A number of the verdicts, exactly as it is: a finite decimal in the format's decimal mark,
// otherwise a fraction in lowest terms, with the minus sign (U+2212).
std::string verdictNumber(const shell::Rational& value, bool asFraction, const platform::NumberFormat& format);

// A division worked out, and what the screen keeps of it once the root is confirmed: the exact
// quotient the next division divides and the a, b, c handed to the quadratic screen.
struct DivisionWork {
    platform::Working working;
    // The trial root, exactly, where it has an exact value.
    std::optional<shell::Rational> root;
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
// With `candidates`, the list's last moment also writes the candidate rational roots (empty
// ones where the terms give none).
platform::Working workDivisorList(const std::string& listNode, bool independentTerm, double value,
                                  const platform::NumberFormat& format, const CandidateView* candidates = nullptr);

}  // namespace app::ruffini
