// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <string>

#include "app/quadratic/answer_line.h"
#include "app/quadratic/root_check.h"
#include "app/shell/number_text.h"
#include "platform/number_format.h"
#include "platform/working.h"

namespace app::quadratic {

// The words the working writes, in the screen's language.
struct FormulaTexts {
    std::string noRealRoot;
    CheckTexts check;
};

// The coefficients as read on the press of Solve.
struct Coefficients {
    shell::TypedNumber a, b, c;
};

// The worked solution of a x² + b x + c = 0 (a ≠ 0) by the formula, as the screen reveals it:
// the coefficients put in, −b, b², −4ac and 2a, the discriminant and its verdict, then each root
// from the formula to its final form, and the answer line. Its answer (kind "roots") has the
// entries "roots" (see RootsLine), "line" and "discriminant" (the verdict "positive", "zero" or
// "negative", with the discriminant the working computed), and "checks" where a root is
// rational (see substitutionChecks), each also written into a check line under the answer
// line. It sets the controller's fields "Slides", "Controller", "R1" and "R2" where the results
// toggle reads them.
platform::Working workFormula(const Coefficients& coefficients, const platform::NumberFormat& format,
                              const FormulaTexts& texts);

// A press that writes no formula (a number out of range, the review turn): everything of the
// working hidden and `line` in the answer line.
platform::Working clearedWorking(const std::string& line);

// a = 0: everything of the working hidden, the message that the equation is not quadratic
// shown, the answer line solving b x + c = 0 (see linearRoot) and, for a root in lowest terms,
// its check by substitution in the first check line. Its answer (kind "linear") has the entries
// "roots" (the root, if there is one), "line", "solutions" ("one", "none" or "every") and
// "checks" where the root is checked.
platform::Working linearWorking(const shell::TypedNumber& b, const shell::TypedNumber& c,
                                const platform::NumberFormat& format, const LinearTexts& texts,
                                const CheckTexts& checkTexts);

}  // namespace app::quadratic
