// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <array>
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
    // The format's own digits 0 to 9, where they are not the ASCII ones (Arabic-Indic ١٢٣);
    // empty otherwise. Read beside ASCII digits; the working always writes ASCII ones.
    std::array<std::string, 10> digits{};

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
