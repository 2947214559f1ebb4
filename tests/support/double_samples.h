// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// Doubles and texts of doubles where writing and reading them goes wrong first: powers of two
// and ten and their neighbours, subnormals, whole numbers past 2^53, random bit patterns, long
// digit strings and the exact halfway points between neighbours. The same list on every
// machine and standard library (our own generator, integer arithmetic only), so that the
// desktop and web builds can be compared line by line.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace double_samples {

// splitmix64: fixed output for a fixed seed everywhere, unlike the standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // In [0, n); the slight bias does not matter here.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

inline double fromBits(std::uint64_t bits) {
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

inline std::uint64_t bitsOf(double d) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof d);
    return bits;
}

inline void withNeighbours(std::vector<double>& out, double d) {
    out.push_back(std::nextafter(d, 0.0));
    out.push_back(d);
    out.push_back(std::nextafter(d, std::numeric_limits<double>::infinity()));
}

// `scale` random values of each random kind, after the fixed ones.
inline std::vector<double> values(int scale) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    std::vector<double> out{0.0,
                            -0.0,
                            inf,
                            -inf,
                            std::numeric_limits<double>::quiet_NaN(),
                            -std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min(),
                            std::nextafter(std::numeric_limits<double>::min(), 0.0),
                            0.1,
                            0.3,
                            2.0 / 3.0,
                            1e23,
                            123456.0,
                            0.0001234,
                            9007199254740993.0,
                            1.2345678901234568e20};
    for (int e = -1074; e <= 1023; ++e) withNeighbours(out, std::ldexp(1.0, e));
    Random random(20261225);
    for (int e = -323; e <= 308; ++e) {
        char text[16];
        std::snprintf(text, sizeof text, "1e%d", e);
        withNeighbours(out, std::strtod(text, nullptr));
    }
    for (int i = 0; i < scale; ++i) {
        // Any finite pattern, either sign.
        std::uint64_t bits = random.next();
        if (((bits >> 52) & 0x7ff) == 0x7ff) bits ^= 1ULL << 62;
        out.push_back(fromBits(bits));
        // Subnormals, the smallest with few bits of mantissa.
        out.push_back(fromBits(random.next() & ((1ULL << 52) - 1)));
        out.push_back(fromBits(random.next() & 0x3ff));
        // Whole numbers from 2^53 up, written in fixed notation digit for digit.
        // (Each draw its own statement: the order of a call's arguments differs between compilers.)
        const auto mantissa = static_cast<double>((random.next() >> 11) | (1ULL << 52));
        out.push_back(std::ldexp(mantissa, random.below(80)));
        // Short decimals, as a pupil types them: up to 17 digits and a small exponent.
        const int digits = 1 + random.below(17);
        std::string text;
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random.below(10));
        text += 'e' + std::to_string(random.below(60) - 30);
        out.push_back(std::strtod(text.c_str(), nullptr));
    }
    return out;
}

// The exact decimal digits of a positive finite double and the power of ten of the last one.
inline std::string exactDigits(double d, int& lastPower) {
    char text[900];
    std::snprintf(text, sizeof text, "%.800e", d);
    std::string digits;
    const char* c = text;
    for (; *c != 'e'; ++c)
        if (*c != '.') digits += *c;
    lastPower = std::atoi(c + 1) - 800;
    return digits;
}

// The exact halfway point between a positive finite double and the next one up, in full:
// the sum of their exact decimals, halved.
inline std::string halfwayText(double d) {
    int powerA = 0;
    int powerB = 0;
    std::string a = exactDigits(d, powerA);
    std::string b = exactDigits(std::nextafter(d, std::numeric_limits<double>::infinity()), powerB);
    // To one power of ten for the last digit, and one more place so halving ends exactly.
    const int power = std::min(powerA, powerB) - 1;
    a.append(static_cast<std::size_t>(powerA - power), '0');
    b.append(static_cast<std::size_t>(powerB - power), '0');
    if (a.size() < b.size()) a.insert(0, b.size() - a.size(), '0');
    if (b.size() < a.size()) b.insert(0, a.size() - b.size(), '0');
    std::string sum(a.size() + 1, '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int s = (a[i] - '0') + (b[i] - '0') + carry;
        sum[i + 1] = static_cast<char>('0' + s % 10);
        carry = s / 10;
    }
    sum[0] = static_cast<char>('0' + carry);
    std::string half;
    int rest = 0;
    for (char c : sum) {
        const int v = rest * 10 + (c - '0');
        half += static_cast<char>('0' + v / 2);
        rest = v % 2;
    }
    const std::size_t first = half.find_first_not_of('0');
    const std::size_t last = half.find_last_not_of('0');
    const int lastPower = power + static_cast<int>(half.size() - 1 - last);
    return half.substr(first, last - first + 1) + "e" + std::to_string(lastPower);
}

// Texts to read: halfway points and just above and below them, long and malformed digit
// strings, words, signs and exponents past the double range.
inline std::vector<std::string> texts(int scale) {
    std::vector<std::string> out{"0",
                                 "-0",
                                 "1",
                                 "+1",
                                 " 1",
                                 ".5",
                                 "5.",
                                 "-.5",
                                 "1e",
                                 "1e+",
                                 "1e-",
                                 "1E5",
                                 "0x10",
                                 "1.5e3x",
                                 "-",
                                 ".",
                                 "-.e1",
                                 "e5",
                                 "inf",
                                 "-INF",
                                 "Infinity",
                                 "infin",
                                 "nan",
                                 "-nan",
                                 "nan(12_a)",
                                 "nan(",
                                 "nan(1",
                                 "1e400",
                                 "-1e400",
                                 "1e-400",
                                 "2e-324",
                                 "3e-324",
                                 "00012",
                                 "1e99999999999999999999",
                                 "0e99999999999999999999",
                                 "1e-99999999999999999999"};
    Random random(7);
    std::vector<double> around{std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min(),
                               std::nextafter(std::numeric_limits<double>::max(), 0.0),
                               1.0,
                               0.1,
                               9007199254740992.0};
    for (int i = 0; i < scale / 8; ++i) {
        std::uint64_t bits = random.next() >> 1;
        if (((bits >> 52) & 0x7ff) >= 0x7fe) bits ^= 1ULL << 62;
        around.push_back(fromBits(bits));
    }
    for (double d : around) {
        const std::string half = halfwayText(d);
        const std::size_t e = half.find('e');
        out.push_back(half);
        out.push_back(half.substr(0, e) + "0000000001" + "e" + std::to_string(std::stoi(half.substr(e + 1)) - 10));
        // The final digit of a halfway point is a 5: one less, then nines, is just below.
        out.push_back(half.substr(0, e - 1) + "4999999999" + "e" + std::to_string(std::stoi(half.substr(e + 1)) - 9));
    }
    for (int i = 0; i < scale; ++i) {
        std::string text;
        if (random.below(4) == 0) text += '-';
        const int digits = 1 + random.below(60);
        const int point = random.below(digits + 1);
        for (int d = 0; d < digits; ++d) {
            if (d == point && random.below(2) == 0) text += '.';
            text += static_cast<char>('0' + random.below(10));
        }
        if (random.below(3) != 0) text += "e" + std::to_string(random.below(800) - 400);
        out.push_back(text);
    }
    return out;
}

}  // namespace double_samples
