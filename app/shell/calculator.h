// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "app/shell/exact.h"
#include "app/shell/number_text.h"

#include "platform/component.h"

namespace app::shell {

// An entry by the name a pupil knows it by, as it was read.
struct NamedEntry {
    std::string_view name;
    const TypedNumber* typed;
};
// The first of the entries beyond the double range, if any: the one a message names.
std::optional<NamedEntry> firstOutOfRange(std::initializer_list<NamedEntry> entries);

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
