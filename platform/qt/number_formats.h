// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <optional>
#include <string>

#include "platform/number_format.h"

namespace platform::qt {

// The number format of an ICU locale ("es_ES", "en_US", ...): separators, signs, currency,
// infinity and NaN, which QLocale does not give. Empty if ICU does not know the locale.
std::optional<NumberFormat> icuNumberFormat(const std::string& locale);

// Whether ICU has data of its own for the locale (not only its root fallback).
bool icuKnowsLocale(const std::string& locale);

// The system's format, or that of the locale given on the command line.
class IcuNumberFormats : public NumberFormats {
public:
    // An empty locale means the system's (QLocale::system()).
    explicit IcuNumberFormats(const std::string& locale = {});
    // Whether a locale given on the command line can be honoured.
    static bool knowsLocale(const std::string& locale) { return icuKnowsLocale(locale); }
    const NumberFormat& current() const override;
    const std::string& localeName() const { return locale_; }

private:
    std::string locale_;
    // Read from ICU when first asked: the home screen shows no number, and its first frame
    // comes sooner without ICU's locale data.
    mutable std::optional<NumberFormat> current_;
};

}  // namespace platform::qt
