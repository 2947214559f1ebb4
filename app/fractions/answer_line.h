// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <optional>
#include <string>

#include "platform/number_format.h"

namespace app::fractions {

enum class Operation { Multiply, Add, Subtract, Divide };

// What a fraction operation gives, exactly, from the decimals typed.
struct Result {
    enum class Kind { Value, ZeroDenominator, DivisionByZero } kind;
    std::string text;  // in lowest terms, "3" where it is whole; empty unless kind is Value
};

// Nothing when the exact values leave the exact representation.
std::optional<Result> exactResult(double a, double b, double c, double d, Operation operation,
                                  const platform::NumberFormat& format);

}  // namespace app::fractions
