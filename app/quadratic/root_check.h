// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <string>
#include <vector>

#include "app/shell/number_text.h"
#include "platform/number_format.h"
#include "platform/working.h"

namespace app::quadratic {

// The words of the check by substitution, in the screen's language.
struct CheckTexts {
    std::string line;   // "Check: %1"
    std::string times;  // the language's multiplication sign
};

// The check by substitution of each distinct rational root among `roots` (as RootsLine holds
// them) into a x² + b x + c, worked exactly from the digits typed, as a teacher writes it:
// "Check: 2 × 2² − 3 × 2 − 2 = 0 ✓". The value put in stands in parentheses where it is
// negative or a fraction; a coefficient 1 is left out and a term of 0 dropped. Each is a text
// value whose exact value is what the left side comes to, with the parts "root" (the value put
// in) and "result"; a side that does not come to 0 ends "✗". A root that is not rational, or
// whose arithmetic leaves the exact representation, has none.
std::vector<platform::Value> substitutionChecks(const shell::TypedNumber& a, const shell::TypedNumber& b,
                                                const shell::TypedNumber& c, const std::vector<platform::Value>& roots,
                                                const platform::NumberFormat& format, const CheckTexts& texts);

}  // namespace app::quadratic
