// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/shell/exact.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "app/shell/number_text.h"

namespace app::shell {

namespace {

// NOLINTNEXTLINE(modernize-use-using): a using-declaration cannot carry __extension__.
__extension__ typedef unsigned __int128 UnsignedWhole;
constexpr Whole kMax = static_cast<Whole>(~static_cast<UnsignedWhole>(0) >> 1);

// In the unsigned type, where the magnitude of the most negative value still fits.
UnsignedWhole magnitudeOf(Whole x) {
    return x < 0 ? ~static_cast<UnsignedWhole>(x) + 1 : static_cast<UnsignedWhole>(x);
}

std::optional<Whole> times(Whole x, Whole y) {
    Whole out = 0;
    if (__builtin_mul_overflow(x, y, &out)) return std::nullopt;
    return out;
}

std::optional<Whole> plus(Whole x, Whole y) {
    Whole out = 0;
    if (__builtin_add_overflow(x, y, &out)) return std::nullopt;
    return out;
}

std::optional<Whole> powerOfTen(int exponent) {
    Whole out = 1;
    for (int i = 0; i < exponent; ++i) {
        auto next = times(out, 10);
        if (!next) return std::nullopt;
        out = *next;
    }
    return out;
}

std::string digits(UnsignedWhole magnitude) {
    if (magnitude == 0) return "0";
    std::string out;
    while (magnitude > 0) {
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    }
    return out;
}

}  // namespace

Whole greatestCommonDivisor(Whole x, Whole y) {
    UnsignedWhole u = magnitudeOf(x);
    UnsignedWhole v = magnitudeOf(y);
    while (v != 0) {
        const UnsignedWhole r = u % v;
        u = v;
        v = r;
    }
    // 2^127 does not fit (the most negative value with itself or 0); 2^126 still divides it.
    return u > static_cast<UnsignedWhole>(kMax) ? Whole{1} << 126 : static_cast<Whole>(u);
}

std::optional<Rational> makeRational(Whole num, Whole den) {
    if (den == 0 || num == -kMax - 1 || den == -kMax - 1) return std::nullopt;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Whole g = greatestCommonDivisor(num, den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
    return Rational{num, den};
}

std::optional<Rational> add(const Rational& x, const Rational& y) {
    // Over the least common denominator, so that sums of decimals stay small.
    const Whole g = greatestCommonDivisor(x.den, y.den);
    auto left = times(x.num, y.den / g);
    auto right = times(y.num, x.den / g);
    auto den = times(x.den, y.den / g);
    if (!left || !right || !den) return std::nullopt;
    auto num = plus(*left, *right);
    if (!num) return std::nullopt;
    return makeRational(*num, *den);
}

std::optional<Rational> subtract(const Rational& x, const Rational& y) { return add(x, Rational{-y.num, y.den}); }

std::optional<Rational> multiply(const Rational& x, const Rational& y) {
    const Whole g1 = greatestCommonDivisor(x.num, y.den);
    const Whole g2 = greatestCommonDivisor(y.num, x.den);
    auto num = times(g1 ? x.num / g1 : 0, g2 ? y.num / g2 : 0);
    auto den = times(g2 ? x.den / g2 : x.den, g1 ? y.den / g1 : y.den);
    if (!num || !den) return std::nullopt;
    return makeRational(*num, *den);
}

std::optional<Rational> divide(const Rational& x, const Rational& y) {
    if (y.num == 0) return std::nullopt;
    return multiply(x, Rational{y.den, y.num});
}

std::optional<Rational> sumOf(const std::optional<Rational>& x, const std::optional<Rational>& y) {
    return x && y ? add(*x, *y) : std::nullopt;
}

std::optional<Rational> differenceOf(const std::optional<Rational>& x, const std::optional<Rational>& y) {
    return x && y ? subtract(*x, *y) : std::nullopt;
}

std::optional<Rational> productOf(const std::optional<Rational>& x, const std::optional<Rational>& y) {
    return x && y ? multiply(*x, *y) : std::nullopt;
}

std::optional<Rational> quotientOf(const std::optional<Rational>& x, const std::optional<Rational>& y) {
    return x && y ? divide(*x, *y) : std::nullopt;
}

double toDouble(const Rational& value) {
    return static_cast<double>(static_cast<long double>(value.num) / static_cast<long double>(value.den));
}

namespace {

// Divides a decimal digit string by 2 or 5 where that leaves no remainder.
bool divideDigits(std::string& digits, int divisor) {
    int rest = 0;
    for (const char c : digits) rest = (rest * 10 + (c - '0')) % divisor;
    if (rest != 0) return false;
    std::string quotient;
    for (const char c : digits) {
        rest = rest * 10 + (c - '0');
        if (!quotient.empty() || rest >= divisor) quotient += static_cast<char>('0' + rest / divisor);
        rest %= divisor;
    }
    digits = quotient.empty() ? "0" : quotient;
    return true;
}

}  // namespace

std::optional<Rational> fromDecimalDigits(std::string_view digitText, std::int64_t exponent, bool negative) {
    for (const char c : digitText)
        if (c < '0' || c > '9') return std::nullopt;
    // Leading zeros say nothing; trailing ones move into the exponent, so
    // "1.50000000000000000000000000000000000000" fits.
    while (digitText.size() > 1 && digitText.front() == '0') digitText.remove_prefix(1);
    while (digitText.size() > 1 && digitText.back() == '0') {
        digitText.remove_suffix(1);
        ++exponent;
    }
    if (digitText == "0") return Rational{0, 1};
    std::string digits(digitText);
    // num / (2^twos × 5^fives): the common factors come out of the digits before anything must
    // fit, so 2^39 × 10^-39 is 1 / 5^39 though 10^39 leaves the 128 bits.
    std::int64_t twos = exponent < 0 ? -exponent : 0, fives = twos;
    while (twos > 0 && divideDigits(digits, 2)) --twos;
    while (fives > 0 && divideDigits(digits, 5)) --fives;
    Whole num = 0;
    for (const char c : digits) {
        auto next = times(num, 10);
        if (next) next = plus(*next, c - '0');
        if (!next) return std::nullopt;
        num = *next;
    }
    if (exponent >= 0) {
        // num × 10^39 already leaves the 128 bits.
        if (exponent > 38) return std::nullopt;
        auto factor = powerOfTen(static_cast<int>(exponent));
        auto scaled = factor ? times(num, *factor) : std::nullopt;
        if (!scaled) return std::nullopt;
        return Rational{negative ? -*scaled : *scaled, 1};
    }
    // 2^127 and 5^55 leave the 128 bits.
    if (twos > 126 || fives > 54) return std::nullopt;
    Whole den = 1;
    for (std::int64_t i = 0; i < twos; ++i) den *= 2;
    for (std::int64_t i = 0; i < fives; ++i) {
        auto next = times(den, 5);
        if (!next) return std::nullopt;
        den = *next;
    }
    return Rational{negative ? -num : num, den};
}

Whole integerSquareRoot(Whole n) {
    if (n < 2) return n;
    auto r = static_cast<Whole>(std::sqrt(static_cast<long double>(n)));
    // The floating-point root is within a few units: step to the exact one.
    while (r > 0 && (r > kMax / r || r * r > n)) --r;
    while ((r + 1) <= kMax / (r + 1) && (r + 1) * (r + 1) <= n) ++r;
    return r;
}

std::optional<SquareFactor> splitSquareFactor(Whole n) {
    if (n <= 0) return std::nullopt;
    Whole outside = 1;
    Whole inside = 1;
    constexpr Whole kBound = 1000000;
    for (Whole p = 2; p <= kBound && p * p <= n; p += p == 2 ? 1 : 2) {
        while (n % (p * p) == 0) {
            n /= p * p;
            outside *= p;
        }
        if (n % p == 0) {
            n /= p;
            inside *= p;
        }
    }
    // What is left has no factor up to the bound: a prime, a square of one, or beyond the bound
    // squared, a product that might hide a square.
    if (n > kBound * kBound) {
        const Whole r = integerSquareRoot(n);
        if (r * r == n) {
            outside *= r;
            n = 1;
        } else if (n > kBound * kBound * kBound) {
            return std::nullopt;
        }
    } else if (n > 1) {
        const Whole r = integerSquareRoot(n);
        if (r * r == n) {
            outside *= r;
            n = 1;
        }
    }
    auto in = times(inside, n);
    if (!in) return std::nullopt;
    return SquareFactor{outside, *in};
}

std::string wholeText(Whole value, const platform::NumberFormat& format) {
    return (value < 0 ? format.negativeSign : std::string()) + digits(magnitudeOf(value));
}

std::string fractionText(const Rational& value, const platform::NumberFormat& format) {
    if (value.isWhole()) return wholeText(value.num, format);
    return wholeText(value.num, format) + "/" + digits(magnitudeOf(value.den));
}

std::optional<std::string> decimalText(const Rational& value, const platform::NumberFormat& format) {
    // den = 2^twos × 5^fives; the decimals needed are the larger count.
    Whole rest = value.den;
    int twos = 0, fives = 0;
    while (rest % 2 == 0) {
        rest /= 2;
        ++twos;
    }
    while (rest % 5 == 0) {
        rest /= 5;
        ++fives;
    }
    if (rest != 1) return std::nullopt;
    const int places = twos > fives ? twos : fives;
    auto scale = powerOfTen(places);
    auto scaled =
        scale && value.den > 0 && value.num != -kMax - 1 ? times(value.num, *scale / value.den) : std::nullopt;
    if (!scaled) return std::nullopt;
    std::string text = digits(magnitudeOf(*scaled));
    if (places > 0) {
        if (static_cast<int>(text.size()) <= places)
            text.insert(0, static_cast<std::size_t>(places + 1) - text.size(), '0');
        text.insert(text.size() - static_cast<std::size_t>(places), format.decimalSeparator);
    }
    return (value.num < 0 ? format.negativeSign : std::string()) + text;
}

std::string twoDecimalsText(const Rational& value, const platform::NumberFormat& format) {
    // |num| / den = whole + rest / den, then the decimals one at a time; nothing is ever
    // multiplied beyond the 128 bits, however large den is.
    const UnsignedWhole den = magnitudeOf(value.den);
    if (den == 0) return formatTwoDecimals(toDouble(value), format);
    const UnsignedWhole magnitude = magnitudeOf(value.num);
    UnsignedWhole whole = magnitude / den;
    UnsignedWhole rest = magnitude % den;
    // rest × 10 = digit × den + the new rest, by additions that stay below den.
    const auto nextDigit = [&] {
        int digit = 0;
        UnsignedWhole sum = 0;
        for (int i = 0; i < 10; ++i) {
            if (sum >= den - rest) {
                sum -= den - rest;
                ++digit;
            } else {
                sum += rest;
            }
        }
        rest = sum;
        return digit;
    };
    int cents = nextDigit() * 10;
    cents += nextDigit();
    // Halves away from zero: the rest is at least half of den.
    const bool roundsUp = rest >= den - rest;
    if (whole == 0 && cents == 0 && !roundsUp && rest != 0) {
        // Two decimals would show 0: a value that is not 0 keeps its first significant digit,
        // rounded half away from zero there (0.00096 is 0.001).
        std::size_t zeros = 2;
        int digit = nextDigit();
        while (digit == 0) {
            ++zeros;
            digit = nextDigit();
        }
        if (rest >= den - rest) ++digit;
        if (digit == 10) {
            digit = 1;
            --zeros;
        }
        return (value.num < 0 ? format.negativeSign : std::string()) + "0" + format.decimalSeparator +
               std::string(zeros, '0') + static_cast<char>('0' + digit);
    }
    if (roundsUp) ++cents;
    if (cents == 100) {
        cents = 0;
        ++whole;  // whole < 2^127 here, as den > 1 where there is a rest
    }
    std::string text = digits(whole);
    if (cents != 0) {
        text += format.decimalSeparator;
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
    }
    return (value.num < 0 ? format.negativeSign : std::string()) + text;
}

std::string twoDecimalsText(double value, const std::optional<Rational>& exact, const platform::NumberFormat& format) {
    constexpr long double kWrittenInFull = 1e15L;
    if (!exact ||
        std::fabs(static_cast<long double>(exact->num) / static_cast<long double>(exact->den)) >= kWrittenInFull)
        return formatTwoDecimals(value, format);
    return twoDecimalsText(*exact, format);
}

}  // namespace app::shell
