// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/hand_over.h"

namespace app::ruffini {

namespace {

using shell::Rational;

// Flattens the quotient hand-over and the Ruffini record into lists of rationals and reads them
// back. Counts and flags travel as rationals with denominator 1, and the decoders use them to tell
// where each run of numbers ends. Both decoders walk the list with one index and give nothing at
// the first number that does not fit. The record rides as the uninterpreted tail of the hand-over
// and is read separately by decodeRecord.
Rational count(std::size_t n) { return Rational{static_cast<shell::Whole>(n), 1}; }
Rational flag(bool on) { return Rational{on ? 1 : 0, 1}; }

// A whole number from `low` to `high` at `at`, read and passed.
std::optional<int> wholeAt(const std::vector<Rational>& numbers, std::size_t& at, int low, int high) {
    if (at >= numbers.size()) return std::nullopt;
    const Rational& value = numbers[at];
    // Refuses fractions such as 3/2 and checks the range before the cast, so the value fits an
    // int. The index moves only after a successful read.
    if (value.den != 1 || value.num < low || value.num > high) return std::nullopt;
    ++at;
    return static_cast<int>(value.num);
}

}  // namespace

std::vector<Rational> encodeHandOver(const QuotientHandOver& handOver) {
    // The quotient has no count in front, and the decoder takes exactly three numbers for it. X³ -
    // 6X² + 11X - 6 with root 1 gives 1, -5, 6, then 3, then 1, -6, 11, -6, then 1, then 1, 0,
    // then the record.
    std::vector<Rational> out = handOver.quotient;
    out.push_back(count(handOver.polynomial.size() - 1));
    out.insert(out.end(), handOver.polynomial.begin(), handOver.polynomial.end());
    out.push_back(count(handOver.roots.size()));
    for (const auto& root : handOver.roots) {
        out.push_back(root.value);
        out.push_back(flag(root.typedAsFraction));
    }
    out.insert(out.end(), handOver.record.begin(), handOver.record.end());
    return out;
}

std::optional<QuotientHandOver> decodeHandOver(const std::vector<Rational>& numbers) {
    if (numbers.size() < 4) return std::nullopt;
    QuotientHandOver out;
    out.quotient.assign(numbers.begin(), numbers.begin() + 3);
    std::size_t at = 3;
    const auto degree = wholeAt(numbers, at, 1, 64);
    // Room is needed for degree + 1 coefficients and the root count: for degree 3, at least 9
    // numbers in all.
    if (!degree || numbers.size() < at + static_cast<std::size_t>(*degree) + 2) return std::nullopt;
    out.polynomial.assign(numbers.begin() + static_cast<std::ptrdiff_t>(at),
                          numbers.begin() + static_cast<std::ptrdiff_t>(at) + *degree + 1);
    at += static_cast<std::size_t>(*degree) + 1;
    // A polynomial cannot have more roots than its degree, so a larger count is refused.
    const auto roots = wholeAt(numbers, at, 0, *degree);
    if (!roots) return std::nullopt;
    for (int k = 0; k < *roots; ++k) {
        if (at >= numbers.size()) return std::nullopt;
        const Rational value = numbers[at++];
        const auto fraction = wholeAt(numbers, at, 0, 1);
        if (!fraction) return std::nullopt;
        out.roots.push_back({value, *fraction == 1});
    }
    // The tail may be empty, and its contents are not checked here.
    out.record.assign(numbers.begin() + static_cast<std::ptrdiff_t>(at), numbers.end());
    return out;
}

std::vector<Rational> encodeRecord(const RuffiniRecord& record) {
    std::vector<Rational> out{count(static_cast<std::size_t>(record.degree))};
    out.insert(out.end(), record.coefficients.begin(), record.coefficients.end());
    for (const auto& press : record.presses) {
        out.push_back(count(static_cast<std::size_t>(press.kind)));
        // A list press is its kind alone, while a division takes four numbers, such as 3, 1, 2, 0
        // for level 1 and root 2.
        if (press.kind != RuffiniRecord::Press::Kind::division) continue;
        out.push_back(count(static_cast<std::size_t>(press.level)));
        out.push_back(press.root);
        out.push_back(flag(press.typedAsFraction));
    }
    return out;
}

std::optional<RuffiniRecord> decodeRecord(const std::vector<Rational>& numbers) {
    RuffiniRecord out;
    std::size_t at = 0;
    const auto degree = wholeAt(numbers, at, 3, 6);
    if (!degree || numbers.size() < at + static_cast<std::size_t>(*degree) + 1) return std::nullopt;
    out.degree = *degree;
    out.coefficients.assign(numbers.begin() + 1, numbers.begin() + 1 + *degree + 1);
    at += static_cast<std::size_t>(*degree) + 1;
    // Presses have no count in front, so they are read until the numbers run out.
    while (at < numbers.size()) {
        const auto kind = wholeAt(numbers, at, 1, 3);
        if (!kind) return std::nullopt;
        RuffiniRecord::Press press;
        press.kind = static_cast<RuffiniRecord::Press::Kind>(*kind);
        if (press.kind == RuffiniRecord::Press::Kind::division) {
            // Each division lowers the degree by one and the work stops at a quadratic, so degree
            // 6 has levels 0 to 3 and degree 3 only level 0.
            const auto level = wholeAt(numbers, at, 0, *degree - 3);
            if (!level || at >= numbers.size()) return std::nullopt;
            press.level = *level;
            press.root = numbers[at++];
            const auto fraction = wholeAt(numbers, at, 0, 1);
            if (!fraction) return std::nullopt;
            press.typedAsFraction = *fraction == 1;
        }
        out.presses.push_back(press);
    }
    return out;
}

}  // namespace app::ruffini
