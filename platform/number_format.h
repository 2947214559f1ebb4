// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <string>

namespace platform {

// The symbols used to read and write numbers. All texts are UTF-8.
struct NumberFormat {
    std::string decimalSeparator;
    std::string groupSeparator;
    std::string negativeSign;
    std::string positiveSign;
    std::string currencySymbol;
    std::string positiveInfinity;
    std::string negativeInfinity;
    std::string notANumber;

    // Fixed for every device and language: what the quadratic, fraction,
    // determinant and area screens read.
    static const NumberFormat& invariant();
};

// Where the device's current format comes from; the app never reads the C or C++ locale.
class NumberFormats {
public:
    virtual ~NumberFormats() = default;
    virtual const NumberFormat& current() const = 0;
};

}  // namespace platform
