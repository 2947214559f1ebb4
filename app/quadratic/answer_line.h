// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <optional>
#include <string>

#include "platform/number_format.h"

namespace app::quadratic {

// The real roots of a x² + b x + c = 0 (a ≠ 0) as a teacher writes them, from the exact
// decimals typed: "x₁ = 3;  x₂ = -1/2 ≈ -0.5", "x₁ = (-1 + √7) / 3 ≈ 0.55; …", "x = 1/3 ≈ 0.33",
// or `noRealRoot`. Nothing when the exact values leave the exact representation.
std::optional<std::string> rootsAnswer(double a, double b, double c, const platform::NumberFormat& format,
                                       const std::string& noRealRoot);

}  // namespace app::quadratic
