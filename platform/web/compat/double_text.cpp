// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "double_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace platform::web {
namespace {

// d[0].d[1]...d[count-1] × 10^exponent, at most 17 significant digits.
struct Decimal {
    char digits[17];
    int count;
    int exponent;
};

// The positive magnitude rounded to `count` significant digits, as printf rounds the exact
// binary value: to the nearest, a tie to even.
Decimal rounded(double magnitude, int count) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
    Decimal d{};
    const char* c = text;
    for (; *c != 'e'; ++c)
        if (*c != '.') d.digits[d.count++] = *c;
    d.exponent = std::atoi(c + 1);
    return d;
}

// The next decimal of the same number of digits above d.
Decimal above(Decimal d) {
    int i = d.count - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
        ++d.digits[i];
    } else {
        d.digits[0] = '1';
        ++d.exponent;
    }
    return d;
}

bool readsBackAs(const Decimal& d, double magnitude) {
    char text[40];
    int n = 0;
    text[n++] = d.digits[0];
    text[n++] = '.';
    for (int i = 1; i < d.count; ++i) text[n++] = d.digits[i];
    std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "e%d", d.exponent);
    return std::strtod(text, nullptr) == magnitude;
}

// A decimal of `count` digits that reads back as the magnitude, the nearest one if several.
// Only two can: the nearest, and, when that falls below the values that read back as the
// magnitude, the next one above. Below a power of two those values reach half as far down as
// up, so the nearest may miss below while the next one above is still in; never the other
// way round, as the reach up is never the shorter.
bool shortestOf(double magnitude, int count, Decimal& out) {
    const Decimal nearest = rounded(magnitude, count);
    if (readsBackAs(nearest, magnitude)) {
        out = nearest;
        return true;
    }
    const Decimal next = above(nearest);
    if (readsBackAs(next, magnitude)) {
        out = next;
        return true;
    }
    return false;
}

// The fewest significant digits that read back as the positive finite magnitude. Whether some
// decimal of n digits does only grows with n (it is one of n + 1 digits too): bisect.
Decimal shortest(double magnitude) {
    Decimal best = rounded(magnitude, 17);  // seventeen digits always read back
    int low = 1;
    int high = 17;
    while (low < high) {
        const int middle = (low + high) / 2;
        Decimal found{};
        if (shortestOf(magnitude, middle, found)) {
            best = found;
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    while (best.count > 1 && best.digits[best.count - 1] == '0') --best.count;
    return best;
}

class Writer {
public:
    Writer(char* first, char* last) : at_(first), last_(last) {}
    void put(char c) {
        if (at_ == last_) {
            full_ = true;
            return;
        }
        *at_++ = c;
    }
    void put(const char* text, std::size_t length) {
        for (std::size_t i = 0; i < length; ++i) put(text[i]);
    }
    void zeros(int count) {
        for (int i = 0; i < count; ++i) put('0');
    }
    std::to_chars_result result() const {
        if (full_) return {last_, std::errc::value_too_large};
        return {at_, std::errc{}};
    }

private:
    char* at_;
    char* last_;
    bool full_ = false;
};

void writeScientific(Writer& out, const Decimal& d) {
    out.put(d.digits[0]);
    if (d.count > 1) {
        out.put('.');
        out.put(d.digits + 1, static_cast<std::size_t>(d.count - 1));
    }
    char exponent[8];
    const int n = std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    out.put(exponent, static_cast<std::size_t>(n));
}

int scientificLength(const Decimal& d) {
    return d.count + (d.count > 1 ? 1 : 0) + (std::abs(d.exponent) >= 100 ? 5 : 4);
}

// A whole number in fixed notation is written with all its exact digits, not the shortest
// ones padded with zeros (the same below 2^53, where every whole number is exact).
bool isWhole(const Decimal& d) { return d.exponent >= d.count - 1; }

int fixedLength(const Decimal& d) {
    if (isWhole(d)) return d.exponent + 1;
    if (d.exponent >= 0) return d.count + 1;
    return d.count + 1 - d.exponent;
}

void writeFixed(Writer& out, const Decimal& d, double magnitude) {
    if (isWhole(d)) {
        const int length = std::snprintf(nullptr, 0, "%.0f", magnitude);
        std::string exact(static_cast<std::size_t>(length) + 1, '\0');
        std::snprintf(exact.data(), exact.size(), "%.0f", magnitude);
        out.put(exact.data(), static_cast<std::size_t>(length));
    } else if (d.exponent >= 0) {
        const int whole = d.exponent + 1;
        out.put(d.digits, static_cast<std::size_t>(whole));
        out.put('.');
        out.put(d.digits + whole, static_cast<std::size_t>(d.count - whole));
    } else {
        out.put("0.", 2);
        out.zeros(-d.exponent - 1);
        out.put(d.digits, static_cast<std::size_t>(d.count));
    }
}

// Infinity and NaN are words in every format; the sign of each is kept.
bool writeNonFinite(Writer& out, double value) {
    if (std::isfinite(value)) return false;
    if (std::signbit(value)) out.put('-');
    if (std::isnan(value))
        out.put("nan", 3);
    else
        out.put("inf", 3);
    return true;
}

bool startsWithWord(const char* at, const char* last, const char* word) {
    const std::size_t length = std::strlen(word);
    if (static_cast<std::size_t>(last - at) < length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        char c = at[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isNanCharacter(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

}  // namespace

std::to_chars_result shortestText(char* first, char* last, double value, std::chars_format format) {
    if (format == std::chars_format::hex) return {last, std::errc::not_supported};
    Writer out(first, last);
    if (writeNonFinite(out, value)) return out.result();
    if (std::signbit(value)) out.put('-');
    const double magnitude = std::fabs(value);
    if (magnitude == 0) {
        if (format == std::chars_format::scientific)
            out.put("0e+00", 5);
        else
            out.put('0');
        return out.result();
    }
    const Decimal d = shortest(magnitude);
    bool fixed = false;
    switch (format) {
        case std::chars_format::fixed:
            fixed = true;
            break;
        case std::chars_format::scientific:
            fixed = false;
            break;
        // As printf's %g with its precision of six.
        case std::chars_format::general:
            fixed = d.exponent >= -4 && d.exponent < 6;
            break;
        // The shorter text, fixed when both are as long.
        default:
            fixed = fixedLength(d) <= scientificLength(d);
            break;
    }
    if (fixed)
        writeFixed(out, d, magnitude);
    else
        writeScientific(out, d);
    return out.result();
}

std::to_chars_result precisionText(char* first, char* last, double value, std::chars_format format, int precision) {
    const char* form = nullptr;
    switch (format) {
        case std::chars_format::fixed:
            form = "%.*f";
            break;
        case std::chars_format::scientific:
            form = "%.*e";
            break;
        case std::chars_format::general:
            form = "%.*g";
            break;
        default:
            return {last, std::errc::not_supported};
    }
    Writer out(first, last);
    if (writeNonFinite(out, value)) return out.result();
    const int length = std::snprintf(nullptr, 0, form, precision, value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), form, precision, value);
    out.put(text.data(), static_cast<std::size_t>(length));
    return out.result();
}

std::from_chars_result readDouble(const char* first, const char* last, double& value, std::chars_format format) {
    const std::from_chars_result invalid{first, std::errc::invalid_argument};
    if (format == std::chars_format::hex) return invalid;
    const char* c = first;
    const bool negative = c != last && *c == '-';
    if (negative) ++c;
    if (startsWithWord(c, last, "inf")) {
        c += startsWithWord(c, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return {c, std::errc{}};
    }
    if (startsWithWord(c, last, "nan")) {
        c += 3;
        if (c != last && *c == '(') {
            const char* close = c + 1;
            while (close != last && isNanCharacter(*close)) ++close;
            if (close != last && *close == ')') c = close + 1;
        }
        value = std::copysign(std::numeric_limits<double>::quiet_NaN(), negative ? -1.0 : 1.0);
        return {c, std::errc{}};
    }
    int digits = 0;
    bool nonZero = false;
    const auto takeDigits = [&] {
        for (; c != last && isDigit(*c); ++c) {
            ++digits;
            nonZero = nonZero || *c != '0';
        }
    };
    takeDigits();
    if (c != last && *c == '.') {
        ++c;
        takeDigits();
    }
    if (digits == 0) return invalid;
    bool exponent = false;
    if (format != std::chars_format::fixed && c != last && (*c == 'e' || *c == 'E')) {
        const char* e = c + 1;
        if (e != last && (*e == '+' || *e == '-')) ++e;
        if (e != last && isDigit(*e)) {
            while (e != last && isDigit(*e)) ++e;
            c = e;
            exponent = true;
        }
    }
    if (format == std::chars_format::scientific && !exponent) return invalid;
    // Only digits, a point and an exponent are left for strtod, which rounds exactly.
    const std::string text(first, c);
    const double result = std::strtod(text.c_str(), nullptr);
    if (std::isinf(result) || (result == 0 && nonZero)) return {c, std::errc::result_out_of_range};
    value = result;
    return {c, std::errc{}};
}

}  // namespace platform::web
