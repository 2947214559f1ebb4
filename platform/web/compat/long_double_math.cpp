// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Linked into the web build only, ahead of its C library. There long double is 128 bits wide,
// but the C library's log10l and powl compute in double, and so overflow and underflow past
// the double's range (10^±308) although the long double reaches 10^±4932: the core writes a
// root of 10^600 by its power of ten. These keep the long double's range; within it, they are
// as precise as the double (a power with a whole exponent, as the core takes, more so).
#include <cmath>

namespace {

// x^n, n > 0, by repeated squaring: one rounding per step, in the long double's precision.
long double wholePower(long double x, unsigned long long n) {
    long double result = 1;
    for (long double base = x; n != 0; n >>= 1) {
        if ((n & 1) != 0) result *= base;
        if (n > 1) base *= base;
    }
    return result;
}

}  // namespace

extern "C" long double log10l(long double x) {
    // Zero, negatives, infinity and NaN: as the double's.
    if (!(x > 0) || std::isinf(x)) return std::log10(static_cast<double>(x));
    int exponent = 0;
    const long double fraction = std::frexp(x, &exponent);  // in [0.5, 1): exact as a double
    return std::log10(static_cast<double>(fraction)) + exponent * 0.301029995663981195213738894724493027L;
}

extern "C" long double powl(long double x, long double y) {
    if (std::isfinite(x) && x != 0 && std::trunc(y) == y && std::fabs(y) <= 1e9L) {
        const auto n = static_cast<unsigned long long>(std::fabs(y));
        if (y >= 0) return wholePower(x, n);
        const long double power = wholePower(x, n);
        // 1 / 10^5000 is 0 although 10^-4000 is not: then the reciprocal's power.
        return std::isfinite(power) ? 1 / power : wholePower(1 / x, n);
    }
    return std::pow(static_cast<double>(x), static_cast<double>(y));
}
