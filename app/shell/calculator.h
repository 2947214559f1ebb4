// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <optional>
#include <string>

#include "app/shell/exact.h"

#include "platform/component.h"

namespace app::shell {

// What every calculator writes the same way: numbers in the screen's current format.
class Calculator : public platform::Component {
protected:
    // At most two decimals, never group separators.
    std::string twoDecimals(double value) const;
    std::string twoDecimals(float value) const;
    // Rounded from the exact value where it is held (see twoDecimalsText).
    std::string twoDecimals(double value, const std::optional<Rational>& exact) const;
    // Plain decimals for decimal exponents -4..14, scientific otherwise.
    std::string plain(double value) const;
    void show(const platform::Ref<platform::Label>& label, double value) const;
    void show(const platform::Ref<platform::Label>& label, double value, const std::optional<Rational>& exact) const;
};

}  // namespace app::shell
