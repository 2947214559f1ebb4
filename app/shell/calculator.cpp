// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/shell/calculator.h"

#include "app/shell/number_text.h"

namespace app::shell {

// Gives calculators their shared number output and their check for inputs beyond range. Text is
// made in the format current at the moment of the call, and show passes it on to a label.
// firstOutOfRange follows the order of the list, so the caller's order decides which of several
// bad entries is reported.
std::optional<NamedEntry> firstOutOfRange(std::initializer_list<NamedEntry> entries) {
    for (const auto& entry : entries)
        if (entry.typed->outOfRange()) return entry;
    return std::nullopt;
}

std::string Calculator::twoDecimals(double value) const { return formatTwoDecimals(value, currentFormat()); }

std::string Calculator::twoDecimals(float value) const { return formatTwoDecimals(value, currentFormat()); }

std::string Calculator::twoDecimals(double value, const std::optional<Rational>& exact) const {
    // Hands on both the double and the exact value, which may be absent.
    return twoDecimalsText(value, exact, currentFormat());
}

std::string Calculator::plain(double value) const { return formatPlain(value, currentFormat()); }

void Calculator::show(const platform::Ref<platform::Label>& label, double value) const {
    label->setText(twoDecimals(value));
}

void Calculator::show(const platform::Ref<platform::Label>& label, double value,
                      const std::optional<Rational>& exact) const {
    label->setText(twoDecimals(value, exact));
}

}  // namespace app::shell
