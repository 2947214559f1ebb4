// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

namespace platform {

// Whole numbers of 128 bits: room for the squares and products of school exercises whose
// inputs have up to 18 significant digits.
// NOLINTNEXTLINE(modernize-use-using): a using-declaration cannot carry __extension__.
__extension__ typedef __int128 Whole;

// An exact fraction in lowest terms, the sign in the numerator. The platform only carries it
// from one screen to the next; the arithmetic on it belongs to the app.
struct Rational {
    Whole num = 0;
    Whole den = 1;
    bool isWhole() const { return den == 1; }
    friend bool operator==(const Rational&, const Rational&) = default;
};

}  // namespace platform
