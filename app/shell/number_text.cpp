// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/shell/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace app::shell {
namespace {

using platform::NumberFormat;

// ---------------------------------------------------------------- reading

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";            // U+00A0
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";  // U+202F
constexpr std::string_view kMinusSign = "\xE2\x88\x92";           // U+2212

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

// Direction marks that some formats wrap around their signs.
std::string_view withoutDirectionMarks(std::string_view sign) {
    constexpr std::array<std::string_view, 3> marks{"\xE2\x80\x8E", "\xE2\x80\x8F", "\xD8\x9C"};
    bool changed = true;
    while (changed) {
        changed = false;
        for (auto mark : marks) {
            if (sign.starts_with(mark)) {
                sign.remove_prefix(mark.size());
                changed = true;
            }
            if (sign.ends_with(mark)) {
                sign.remove_suffix(mark.size());
                changed = true;
            }
        }
    }
    return sign;
}

// What one conversion accepts. Empty tokens are never matched.
struct Grammar {
    std::string_view decimal;
    std::string_view group;
    std::string_view plus;
    std::string_view minus;
    // Keyboards type ASCII "-", "+" and " " where a format has look-alikes
    // (U+2212, direction-marked signs, no-break spaces); these accept them too.
    std::string_view keyboardPlus;
    std::string_view keyboardMinus;
    std::string_view keyboardGroup;
    std::string_view currency;
    bool trailingSign = false;
    bool parentheses = false;
    std::string_view infinity;
    std::string_view negativeInfinity;
    std::string_view notANumber;
    // The format's own digits, read as ASCII ones; empty where it has none of its own.
    std::array<std::string_view, 10> digits{};
};

Grammar invariantGrammar() {
    const NumberFormat& f = NumberFormat::invariant();
    Grammar g;
    g.decimal = f.decimalSeparator;
    g.group = f.groupSeparator;
    g.plus = f.positiveSign;
    g.minus = f.negativeSign;
    g.currency = f.currencySymbol;
    g.trailingSign = true;
    g.parentheses = true;
    g.infinity = f.positiveInfinity;
    g.negativeInfinity = f.negativeInfinity;
    g.notANumber = f.notANumber;
    return g;
}

Grammar localGrammar(const NumberFormat& f) {
    Grammar g;
    g.decimal = f.decimalSeparator;
    g.group = f.groupSeparator;
    g.plus = f.positiveSign;
    g.minus = f.negativeSign;
    const auto bareMinus = withoutDirectionMarks(f.negativeSign);
    if (f.negativeSign != "-" && (bareMinus == "-" || bareMinus == kMinusSign)) g.keyboardMinus = "-";
    if (f.positiveSign != "+" && withoutDirectionMarks(f.positiveSign) == "+") g.keyboardPlus = "+";
    if (f.groupSeparator == kNoBreakSpace || f.groupSeparator == kNarrowNoBreakSpace) g.keyboardGroup = " ";
    g.infinity = f.positiveInfinity;
    g.negativeInfinity = f.negativeInfinity;
    g.notANumber = f.notANumber;
    for (std::size_t i = 0; i < g.digits.size(); ++i) g.digits[i] = f.digits[i];
    return g;
}

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool done() const { return pos_ == text_.size(); }
    bool atDigit() const { return !done() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    char peek() const { return text_[pos_]; }
    void advance() { ++pos_; }
    bool startsWith(std::string_view token) const { return !token.empty() && text_.substr(pos_).starts_with(token); }
    bool eat(std::string_view token) {
        if (!startsWith(token)) return false;
        pos_ += token.size();
        return true;
    }
    // An ASCII digit or one of the format's own, as its ASCII digit.
    std::optional<char> eatDigit(const std::array<std::string_view, 10>& own) {
        if (atDigit()) return text_[pos_++];
        for (std::size_t i = 0; i < own.size(); ++i)
            if (eat(own[i])) return static_cast<char>('0' + i);
        return std::nullopt;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

enum class Sign { none, plus, minus };

Sign eatSign(Cursor& c, const Grammar& g) {
    if (c.eat(g.minus) || c.eat(g.keyboardMinus)) return Sign::minus;
    if (c.eat(g.plus) || c.eat(g.keyboardPlus)) return Sign::plus;
    return Sign::none;
}

// The significant digits of a decimal text and its power of ten, value = digits × 10^scale.
// Only the first kKept digits are stored; anything nonzero beyond them becomes one
// sticky digit, which keeps the rounding to double exact: every halfway point between
// two doubles has fewer significant digits than that.
class DecimalDigits {
public:
    void add(char digit, bool fraction) {
        if (count_ == 0 && digit == '0') {
            if (fraction) --scale_;
            return;
        }
        if (count_ < kKept) {
            text_[count_++] = digit;
            if (fraction) --scale_;
            return;
        }
        if (!fraction) ++scale_;
        if (digit != '0') sticky_ = true;
    }

    // The digits exactly, sign apart; nothing where they leave the 128 bits.
    std::optional<Rational> exact(std::int64_t exponent, bool negative) const {
        if (sticky_) return std::nullopt;
        return fromDecimalDigits(std::string_view(text_.data(), count_), scale_ + exponent, negative);
    }

    bool zero() const { return count_ == 0; }

    // The magnitude, or nothing when it is beyond the double range.
    std::optional<double> value(std::int64_t exponent) {
        if (count_ == 0) return 0.0;
        std::size_t count = count_;
        std::int64_t scale = scale_ + exponent;
        if (sticky_) {
            text_[count++] = '1';
            --scale;
        }
        const std::int64_t leading = static_cast<std::int64_t>(count) - 1 + scale;
        if (leading > 400) return std::nullopt;
        if (leading < -400) return 0.0;
        char* end = text_.data() + count;
        *end++ = 'e';
        end = std::to_chars(end, text_.data() + text_.size(), scale).ptr;
        double result = 0;
        const auto [ptr, ec] = std::from_chars(text_.data(), end, result);
        if (ec == std::errc::result_out_of_range) {
            if (leading > 0) return std::nullopt;
            return 0.0;
        }
        if (ec != std::errc{} || ptr != end || !std::isfinite(result)) return std::nullopt;
        return result;
    }

private:
    static constexpr std::size_t kKept = 800;
    // Room for the kept digits, the sticky digit and an exponent.
    std::array<char, kKept + 32> text_;
    std::size_t count_ = 0;
    std::int64_t scale_ = 0;
    bool sticky_ = false;
};

enum class Match { number, tooLarge, tooSmall, noMatch };

struct Reading {
    Match match = Match::noMatch;
    double value = 0;
    std::optional<Rational> exact;
};

Reading readNumber(std::string_view text, const Grammar& g) {
    Cursor c(text);

    const bool parenthesised = g.parentheses && c.eat("(");
    Sign sign = Sign::none;
    bool currency = false;
    // A currency symbol and a sign, each at most once, in either order.
    for (int i = 0; i < 2; ++i) {
        if (!currency && c.eat(g.currency)) {
            currency = true;
            continue;
        }
        if (parenthesised || sign != Sign::none) break;
        sign = eatSign(c, g);
        if (sign == Sign::none) break;
    }

    DecimalDigits digits;
    bool anyDigit = false;
    bool integerDigit = false;
    for (;;) {
        if (const auto digit = c.eatDigit(g.digits)) {
            digits.add(*digit, false);
            integerDigit = anyDigit = true;
            continue;
        }
        // Group separators go anywhere after the first digit, sizes unchecked; where a
        // format uses one symbol for both, it is the decimal separator.
        if (!integerDigit || c.startsWith(g.decimal)) break;
        if (!c.eat(g.group) && !c.eat(g.keyboardGroup)) break;
    }
    if (c.eat(g.decimal)) {
        while (const auto digit = c.eatDigit(g.digits)) {
            digits.add(*digit, true);
            anyDigit = true;
        }
    }
    if (!anyDigit) return {};

    std::int64_t exponent = 0;
    if (!c.done() && (c.peek() == 'e' || c.peek() == 'E')) {
        c.advance();
        // ASCII signs too: the scientific form always writes them.
        Sign exponentSign = eatSign(c, g);
        if (exponentSign == Sign::none) exponentSign = c.eat("-") ? Sign::minus : c.eat("+") ? Sign::plus : Sign::none;
        const bool negativeExponent = exponentSign == Sign::minus;
        auto digit = c.eatDigit(g.digits);
        if (!digit) return {};
        // Beyond a million the text is out of range (or zero) whatever its digits.
        constexpr std::int64_t kExponentCap = 1'000'000;
        for (; digit; digit = c.eatDigit(g.digits))
            if (exponent < kExponentCap) exponent = exponent * 10 + (*digit - '0');
        if (negativeExponent) exponent = -exponent;
    }

    for (int i = 0; i < 2; ++i) {
        if (!currency && c.eat(g.currency)) {
            currency = true;
            continue;
        }
        if (!g.trailingSign || parenthesised || sign != Sign::none) break;
        sign = eatSign(c, g);
        if (sign == Sign::none) break;
    }
    if (parenthesised && !c.eat(")")) return {};
    if (!c.done()) return {};

    const auto magnitude = digits.value(exponent);
    if (!magnitude) return {Match::tooLarge, 0.0, std::nullopt};
    if (*magnitude == 0) {
        // Never a negative zero; nonzero digits that the double range cannot tell from 0 are
        // out of range too.
        return digits.zero() ? Reading{Match::number, 0.0, Rational{0, 1}}
                             : Reading{Match::tooSmall, 0.0, std::nullopt};
    }
    const bool negative = parenthesised || sign == Sign::minus;
    return {Match::number, negative ? -*magnitude : *magnitude, digits.exact(exponent, negative)};
}

double parseWith(std::string_view text, const Grammar& g) {
    const std::string_view core = trimmed(text);
    if (core.empty()) return 0.0;
    const Reading reading = readNumber(core, g);
    if (reading.match == Match::number) return reading.value;
    if (reading.match == Match::tooLarge || reading.match == Match::tooSmall) return 0.0;
    if (!g.infinity.empty() && core == g.infinity) return std::numeric_limits<double>::infinity();
    if (!g.negativeInfinity.empty() && core == g.negativeInfinity) return -std::numeric_limits<double>::infinity();
    if (!g.notANumber.empty() && core == g.notANumber) return std::numeric_limits<double>::quiet_NaN();
    return 0.0;
}

TypedNumber readTyped(std::string_view text, const Grammar& g) {
    TypedNumber out;
    const std::string_view core = trimmed(text);
    if (core.empty()) return out;
    Reading reading = readNumber(core, g);
    switch (reading.match) {
        case Match::number:
            out.kind = TypedNumber::Kind::number;
            out.value = reading.value;
            out.exact = reading.exact;
            break;
        case Match::tooLarge:
            out.kind = TypedNumber::Kind::tooLarge;
            break;
        case Match::tooSmall:
            out.kind = TypedNumber::Kind::tooSmall;
            break;
        case Match::noMatch:
            // The texts of infinity and not-a-number included: a pupil never means them.
            break;
    }
    return out;
}

// ---------------------------------------------------------------- writing

// A positive finite value reduced to 15 significant digits: d.dddddddddddddd × 10^exponent.
struct FifteenDigits {
    std::array<char, 15> digits;
    int exponent;
};

int readExponent(const char* first, const char* last) {
    // to_chars writes e+XX / e-XXX; from_chars for integers takes no "+".
    const bool negative = *first == '-';
    int value = 0;
    std::from_chars(first + 1, last, value);
    return negative ? -value : value;
}

// Whether the exact binary value lies exactly halfway after its 15th significant digit,
// given the exponent of its first digit. Only then does "half up" differ from the
// round-half-even rounding that to_chars does on the exact value.
bool isHalfwayAfterFifteen(double magnitude, int exponent) {
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int lowest = binaryExponent - 53;
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    lowest += zeros;
    // magnitude = mantissa × 2^lowest with an odd mantissa. Its exact decimal digits must
    // end at the 16th place, i.e. at 10^(exponent - 15), and that last digit must be a 5.
    if (lowest != exponent - 15) return false;
    // With lowest < 0 the exact expansion ends exactly at 10^lowest, in an odd multiple of 5.
    if (lowest < 0) return true;
    // A whole number: the digits above 10^lowest must form an odd multiple of 5.
    if (lowest + 1 > 22) return false;  // 5^23 exceeds every 53-bit mantissa
    std::uint64_t power = 1;
    for (int i = 0; i <= lowest; ++i) power *= 5;
    return mantissa % power == 0;
}

FifteenDigits toFifteenDigits(double magnitude) {
    FifteenDigits out{};
    // A whole number of at most fifteen digits is its own digits, exactly: written as an
    // integer, many times faster than in floating point (a list of a hundred divisors).
    if (magnitude >= 0 && magnitude < 1e15 && magnitude == std::floor(magnitude)) {
        std::array<char, 16> whole{};
        const auto end =
            std::to_chars(whole.data(), whole.data() + whole.size(), static_cast<std::uint64_t>(magnitude)).ptr;
        out.digits.fill('0');
        std::copy(whole.data(), end, out.digits.begin());
        out.exponent = static_cast<int>(end - whole.data()) - 1;
        return out;
    }
    std::array<char, 40> text{};
    const auto write = [&](int precision) {
        const auto end =
            std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific, precision)
                .ptr;
        const char* e = std::find(text.data(), end, 'e');
        out.digits[0] = text[0];
        std::copy_n(text.data() + 2, 14, out.digits.begin() + 1);
        out.exponent = readExponent(e + 1, end);
    };
    write(14);
    // to_chars breaks a tie to even. A tie can only be seen here with the exponent of
    // the first digit: when rounding carried into a new digit (9...95), rounding to
    // even went up already, as half up does.
    if (isHalfwayAfterFifteen(magnitude, out.exponent)) {
        // Sixteen digits are exact here; take them and round the final 5 up.
        write(15);
        std::size_t i = out.digits.size();
        while (i > 0 && out.digits[i - 1] == '9') out.digits[--i] = '0';
        if (i == 0) {
            out.digits[0] = '1';
            ++out.exponent;
        } else {
            ++out.digits[i - 1];
        }
    }
    return out;
}

std::optional<std::string> specialText(double value, const NumberFormat& current) {
    if (std::isnan(value)) return current.notANumber;
    if (std::isinf(value)) return value > 0 ? current.positiveInfinity : current.negativeInfinity;
    if (value == 0) return std::string("0");
    return std::nullopt;
}

}  // namespace

double parseInvariant(std::string_view text) {
    static const Grammar grammar = invariantGrammar();
    return parseWith(text, grammar);
}

double parseInvariant(const std::optional<std::string>& text) { return text ? parseInvariant(*text) : 0.0; }

double parseLocal(std::string_view text, const platform::NumberFormat& current) {
    return parseWith(text, localGrammar(current));
}

double parseLocal(const std::optional<std::string>& text, const platform::NumberFormat& current) {
    return text ? parseLocal(*text, current) : 0.0;
}

TypedNumber readInvariant(std::string_view text) {
    static const Grammar grammar = invariantGrammar();
    return readTyped(text, grammar);
}

TypedNumber readInvariant(const std::optional<std::string>& text) {
    return text ? readInvariant(*text) : TypedNumber{};
}

TypedNumber readLocal(std::string_view text, const platform::NumberFormat& current) {
    return readTyped(text, localGrammar(current));
}

TypedNumber readLocal(const std::optional<std::string>& text, const platform::NumberFormat& current) {
    return text ? readLocal(*text, current) : TypedNumber{};
}

std::string typedText(const Rational& value) {
    const auto& invariant = NumberFormat::invariant();
    std::string shortest = formatPlain(toDouble(value), invariant);
    if (readInvariant(shortest).exact == value) return shortest;
    if (auto decimal = decimalText(value, invariant)) return *decimal;
    return shortest;
}

float parseLocalSingle(std::string_view text, const platform::NumberFormat& current) {
    const double value = parseLocal(text, current);
    if (!std::isfinite(value)) return static_cast<float>(value);
    constexpr double largest = std::numeric_limits<float>::max();
    // Round to nearest turns everything from FLT_MAX + half its step on into infinity.
    constexpr double roundsToInfinity = 0x1.ffffffp127;
    const double magnitude = std::fabs(value);
    if (magnitude >= roundsToInfinity) return 0.0f;
    // Converting a double above FLT_MAX is undefined; round to nearest gives FLT_MAX.
    if (magnitude > largest) return value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    const auto single = static_cast<float>(value);
    return single == 0 ? 0.0f : single;  // a tiny negative value must not read as -0
}

float parseLocalSingle(const std::optional<std::string>& text, const platform::NumberFormat& current) {
    return text ? parseLocalSingle(*text, current) : 0.0f;
}

std::string formatTwoDecimals(double value, const platform::NumberFormat& current) {
    if (auto special = specialText(value, current)) return *special;
    const FifteenDigits d = toFifteenDigits(std::fabs(value));
    // Below 0.005 two decimals would show 0: a value that is not 0 keeps its first significant
    // digit instead, rounded half up there (0.00096 is 0.001).
    if (d.exponent < -2 && !(d.exponent == -3 && d.digits[0] >= '5')) {
        int exponent = d.exponent;
        char digit = d.digits[0];
        if (d.digits[1] >= '5') {
            if (digit == '9') {
                digit = '1';
                ++exponent;
            } else {
                ++digit;
            }
        }
        std::string text;
        if (value < 0) text += current.negativeSign;
        text += '0';
        text += current.decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digit;
        return text;
    }

    // Digits from the highest place (at least the units) down to hundredths, with a
    // spare leading place for a carry. Magnitudes from 10^15 on have no digits left
    // below the 15 significant ones: they come out as that whole number in full.
    const int top = std::max(d.exponent, 0);
    const auto digitAt = [&](int place) {
        const int i = d.exponent - place;
        return i >= 0 && i < 15 ? d.digits[static_cast<std::size_t>(i)] : '0';
    };
    std::string digits(static_cast<std::size_t>(top) + 4, '0');
    std::size_t at = 1;
    for (int place = top; place >= -2; --place) digits[at++] = digitAt(place);
    if (digitAt(-3) >= '5') {
        std::size_t i = digits.size() - 1;
        while (digits[i] == '9') digits[i--] = '0';
        ++digits[i];
    }
    const std::size_t integerEnd = digits.size() - 2;
    const std::size_t integerBegin = digits[0] == '0' ? 1 : 0;
    std::size_t decimalsEnd = digits.size();
    while (decimalsEnd > integerEnd && digits[decimalsEnd - 1] == '0') --decimalsEnd;

    std::string text;
    if (value < 0) text += current.negativeSign;
    text.append(digits, integerBegin, integerEnd - integerBegin);
    if (decimalsEnd > integerEnd) {
        text += current.decimalSeparator;
        text.append(digits, integerEnd, decimalsEnd - integerEnd);
    }
    return text;
}

std::string formatTwoDecimals(float value, const platform::NumberFormat& current) {
    return formatTwoDecimals(static_cast<double>(value), current);
}

std::string formatPlain(double value, const platform::NumberFormat& current) {
    if (auto special = specialText(value, current)) return *special;
    const FifteenDigits d = toFifteenDigits(std::fabs(value));
    std::size_t count = d.digits.size();
    while (count > 1 && d.digits[count - 1] == '0') --count;
    const std::string_view digits(d.digits.data(), count);

    std::string text;
    if (value < 0) text += current.negativeSign;
    if (d.exponent >= 0 && d.exponent <= 14) {
        const auto integerCount = static_cast<std::size_t>(d.exponent) + 1;
        text += digits.substr(0, integerCount);
        if (count < integerCount) text.append(integerCount - count, '0');
        if (count > integerCount) {
            text += current.decimalSeparator;
            text += digits.substr(integerCount);
        }
    } else if (d.exponent < 0 && d.exponent >= -4) {
        text += '0';
        text += current.decimalSeparator;
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        text += digits;
    } else {
        text += digits[0];
        if (count > 1) {
            text += current.decimalSeparator;
            text += digits.substr(1);
        }
        text += 'E';
        text += d.exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(d.exponent);
        if (magnitude < 10) text += '0';
        std::array<char, 8> exponentDigits{};
        const auto end =
            std::to_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(), magnitude).ptr;
        text.append(exponentDigits.data(), end);
    }
    return text;
}

const char* powerSuperscript(int power) {
    static constexpr const char* kDigits[] = {"",
                                              "",
                                              "\xC2\xB2",
                                              "\xC2\xB3",
                                              "\xE2\x81\xB4",
                                              "\xE2\x81\xB5",
                                              "\xE2\x81\xB6",
                                              "\xE2\x81\xB7",
                                              "\xE2\x81\xB8",
                                              "\xE2\x81\xB9"};
    return power >= 0 && power < static_cast<int>(std::size(kDigits)) ? kDigits[power] : "";
}

std::optional<int> reductionDivisor(double numerator, double denominator) {
    // A remainder that is not a number (infinite or NaN term) compares unequal to 0.
    const auto divides = [](double term, double divisor) { return std::fmod(term, divisor) == 0; };
    for (int divisor : {10, 5, 6, 4, 2, 3}) {
        const auto t = static_cast<double>(divisor);
        if (divides(numerator, t) && divides(denominator, t)) return divisor;
    }
    return std::nullopt;
}

Fraction reduceOnce(double numerator, double denominator) {
    const auto divisor = reductionDivisor(numerator, denominator);
    if (!divisor) return {numerator, denominator};
    if (*divisor == 4) return {numerator * 0.25, denominator * 0.25};
    if (*divisor == 2) return {numerator * 0.5, denominator * 0.5};
    const auto t = static_cast<double>(*divisor);
    return {numerator / t, denominator / t};
}

}  // namespace app::shell
