// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/fractions/answer_line.h"

#include "app/shell/exact.h"

namespace app::fractions {

// Turns both fractions into exact quotients and combines them by the chosen operation; the doubles
// serve only the tests for zero. An undefined result comes back as a kind of its own, while a
// missing exact value, in a term or in a later step, gives nothing at all. For 1/2 + 1/3 the value
// is 5/6.
std::optional<Result> exactResult(const shell::TypedNumber& a, const shell::TypedNumber& b, const shell::TypedNumber& c,
                                  const shell::TypedNumber& d, Operation operation,
                                  const platform::NumberFormat& format) {
    // Tested before the exact values are looked at, so a zero denominator is reported even where
    // another term has no exact value.
    if (b.value == 0 || d.value == 0) return Result{Result::Kind::ZeroDenominator, {}, {}};
    if (operation == Operation::Divide && c.value == 0) return Result{Result::Kind::DivisionByZero, {}, {}};
    const auto &ea = a.exact, &eb = b.exact, &ec = c.exact, &ed = d.exact;
    if (!ea || !eb || !ec || !ed) return std::nullopt;
    auto first = shell::divide(*ea, *eb);
    auto second = shell::divide(*ec, *ed);
    if (!first || !second) return std::nullopt;
    std::optional<shell::Rational> value;
    switch (operation) {
        case Operation::Multiply:
            value = shell::multiply(*first, *second);
            break;
        case Operation::Add:
            value = shell::add(*first, *second);
            break;
        case Operation::Subtract:
            value = shell::subtract(*first, *second);
            break;
        case Operation::Divide:
            value = shell::divide(*first, *second);
            break;
    }
    if (!value) return std::nullopt;
    return Result{Result::Kind::Value, shell::fractionText(*value, format), value};
}

}  // namespace app::fractions
