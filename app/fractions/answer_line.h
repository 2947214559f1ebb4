// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <optional>
#include <string>

#include "app/shell/number_text.h"
#include "platform/number_format.h"

namespace app::fractions {

enum class Operation { Multiply, Add, Subtract, Divide };

// What a fraction operation gives, exactly, from the digits typed.
struct Result {
    enum class Kind { Value, ZeroDenominator, DivisionByZero } kind;
    std::string text;                      // in lowest terms, "3" where it is whole; empty unless kind is Value
    std::optional<shell::Rational> value;  // the same exactly, where kind is Value
};

// Nothing when the exact values leave the exact representation.
std::optional<Result> exactResult(const shell::TypedNumber& a, const shell::TypedNumber& b, const shell::TypedNumber& c,
                                  const shell::TypedNumber& d, Operation operation,
                                  const platform::NumberFormat& format);

}  // namespace app::fractions
