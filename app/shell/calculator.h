// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <string>

#include "platform/component.h"

namespace app::shell {

// What every calculator writes the same way: numbers in the screen's current format.
class Calculator : public platform::Component {
protected:
    // At most two decimals, never group separators.
    std::string twoDecimals(double value) const;
    std::string twoDecimals(float value) const;
    // Plain decimals for decimal exponents -4..14, scientific otherwise.
    std::string plain(double value) const;
    void show(const platform::Ref<platform::Label>& label, double value) const;
};

}  // namespace app::shell
