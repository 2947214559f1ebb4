// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/shell/exact.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "app/shell/number_text.h"

namespace app::shell {

namespace {

// NOLINTNEXTLINE(modernize-use-using): a using-declaration cannot carry __extension__.
__extension__ typedef unsigned __int128 UnsignedWhole;
constexpr Whole kMax = static_cast<Whole>(~static_cast<UnsignedWhole>(0) >> 1);

Whole absolute(Whole x) { return x < 0 ? -x : x; }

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

std::string digits(Whole magnitude) {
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
    x = absolute(x);
    y = absolute(y);
    while (y != 0) {
        const Whole r = x % y;
        x = y;
        y = r;
    }
    return x;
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

std::optional<Rational> fromTyped(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return std::nullopt;
    bool negative = false;
    Whole mantissa = 0;
    int scale = 0;  // value = mantissa × 10^-scale × 10^exponent
    bool afterPoint = false;
    int exponent = 0;
    for (const char* c = buffer; c != end; ++c) {
        if (*c == '-') {
            negative = true;
        } else if (*c == '.') {
            afterPoint = true;
        } else if (*c == 'e') {
            std::from_chars(*(c + 1) == '+' ? c + 2 : c + 1, end, exponent);
            break;
        } else {
            mantissa = mantissa * 10 + (*c - '0');
            if (afterPoint) ++scale;
        }
    }
    exponent -= scale;
    Whole num = negative ? -mantissa : mantissa;
    Whole den = 1;
    if (exponent >= 0) {
        auto factor = powerOfTen(exponent);
        if (!factor) return std::nullopt;
        auto scaled = times(num, *factor);
        if (!scaled) return std::nullopt;
        num = *scaled;
    } else {
        auto factor = powerOfTen(-exponent);
        if (!factor) return std::nullopt;
        den = *factor;
    }
    return makeRational(num, den);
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
    return (value < 0 ? format.negativeSign : std::string()) + digits(absolute(value));
}

std::string fractionText(const Rational& value, const platform::NumberFormat& format) {
    if (value.isWhole()) return wholeText(value.num, format);
    return wholeText(value.num, format) + "/" + digits(value.den);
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
    auto scaled = scale ? times(absolute(value.num), *scale / value.den) : std::nullopt;
    if (!scaled) return std::nullopt;
    std::string text = digits(*scaled);
    if (places > 0) {
        if (static_cast<int>(text.size()) <= places)
            text.insert(0, static_cast<std::size_t>(places + 1) - text.size(), '0');
        text.insert(text.size() - static_cast<std::size_t>(places), format.decimalSeparator);
    }
    return (value.num < 0 ? format.negativeSign : std::string()) + text;
}

std::string twoDecimalsText(const Rational& value, const platform::NumberFormat& format) {
    // Hundredths, halves away from zero: (2|n|·100 + den) / (2·den).
    const Whole magnitude = absolute(value.num);
    Whole hundredths = 0;
    if (auto scaled = times(magnitude, 200)) {
        hundredths = (*scaled + value.den) / (2 * value.den);
    } else {
        hundredths = magnitude / value.den * 100 + (magnitude % value.den * 200 + value.den) / (2 * value.den);
    }
    std::string text = digits(hundredths / 100);
    const int cents = static_cast<int>(hundredths % 100);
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
