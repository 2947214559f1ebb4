// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Exact values from the digits typed, and the exact arithmetic at the edges of its 128 bits.
#include "app/shell/exact.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/shell/number_text.h"
#include "platform/memory/memory_platform.h"

namespace {

using app::shell::Rational;
using app::shell::TypedNumber;
using app::shell::Whole;
using platform::NumberFormat;

// 128-bit values have no literals: "-170141183460469231731687303715884105727" spelled out.
Whole whole(std::string_view digits) {
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    Whole out = 0;
    for (const char c : digits) out = out * 10 + (c - '0');
    return negative ? -out : out;
}

const Whole kMax = whole("170141183460469231731687303715884105727");  // 2^127 - 1
const Whole kTwoTo126 = Whole{1} << 126;

std::string exactText(const std::optional<Rational>& value) {
    return value ? app::shell::fractionText(*value, NumberFormat::invariant()) : "none";
}

// Terms beyond what ·200 or 2·den leave in 128 bits: the rounding must still be exact.
TEST(Exact, TwoDecimalsOfTermsThatFillTheBits) {
    struct Case {
        const char* tag;
        Rational value;
        const char* text;
    };
    const Case cases[] = {
        {"(2^127 - 1) / 3", {kMax, 3}, "56713727820156410577229101238628035242.33"},
        {"-(2^127 - 1) / 2^126 rounds to -2", {-kMax, kTwoTo126}, "-2"},
        {"(2^126 - 1) / 2^126 rounds up to 1", {kTwoTo126 - 1, kTwoTo126}, "1"},
        {"(2^125 + 1) / 2^126 is a half and a little", {(kTwoTo126 >> 1) + 1, kTwoTo126}, "0.5"},
        {"(3 · 2^124 + 1) / 2^126", {3 * (kTwoTo126 >> 2) + 1, kTwoTo126}, "0.75"},
        {"(10^38 - 1) / 10^38",
         {whole("99999999999999999999999999999999999999"), whole("100000000000000000000000000000000000000")},
         "1"},
        {"(2^127 - 1) / 10^38", {kMax, whole("100000000000000000000000000000000000000")}, "1.7"},
        {"a half over 10^38 above 0.005 rounds away from 0",
         {whole("-500000000000000000000000000000000001"), whole("100000000000000000000000000000000000000")},
         "-0.01"},
        {"34 × 10^36 + 1/2",
         {whole("68000000000000000000000000000000000001"), 2},
         "34000000000000000000000000000000000000.5"},
        {"2^127 - 1 itself", {kMax, 1}, "170141183460469231731687303715884105727"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::shell::twoDecimalsText(c.value, NumberFormat::invariant()), c.text) << c.tag;
}

TEST(Exact, ValuesThatLeaveTheBitsGiveNothing) {
    const Rational max{kMax, 1};
    EXPECT_FALSE(app::shell::add(max, {1, 1}));
    EXPECT_FALSE(app::shell::subtract({-kMax, 1}, {2, 1}));
    EXPECT_FALSE(app::shell::multiply(max, {2, 1}));
    EXPECT_FALSE(app::shell::multiply({1, kMax}, {1, 3}));
    EXPECT_FALSE(app::shell::divide({1, 1}, {0, 1}));
    EXPECT_FALSE(app::shell::makeRational(-kMax - 1, 1));
    EXPECT_FALSE(app::shell::makeRational(1, 0));
    // Sums over the least common denominator stay in range where the plain product would not.
    EXPECT_EQ(app::shell::add({1, kTwoTo126}, {1, kTwoTo126}), (Rational{1, kTwoTo126 >> 1}));
    EXPECT_EQ(app::shell::add(max, {-kMax, 1}), (Rational{0, 1}));
    // The most negative value has a magnitude of its own.
    EXPECT_EQ(app::shell::greatestCommonDivisor(-kMax - 1, 6), 2);
    EXPECT_EQ(app::shell::wholeText(-kMax - 1, NumberFormat::invariant()), "-170141183460469231731687303715884105728");
}

TEST(Exact, FromDecimalDigits) {
    struct Case {
        const char* digits;
        std::int64_t exponent;
        bool negative;
        const char* exact;
    };
    const Case cases[] = {
        {"125", -2, false, "5/4"},
        {"125", -2, true, "-5/4"},
        {"0", 7, true, "0"},
        {"15000000000000000000000000000000000000000000000", -46, false, "3/2"},
        {"1", 38, false, "100000000000000000000000000000000000000"},
        {"1", -38, false, "1/100000000000000000000000000000000000000"},
        {"1", 39, false, "none"},
        {"1", -39, false, "none"},
        // 2^39 × 10^-39 is 1 / 5^39, which fits though 10^39 does not.
        {"549755813888", -39, true, "-1/1818989403545856475830078125"},
        {"170141183460469231731687303715884105727", 0, true, "-170141183460469231731687303715884105727"},
        {"170141183460469231731687303715884105728", 0, false, "none"},
        {"17", 37, false, "170000000000000000000000000000000000000"},
        {"18", 37, false, "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exactText(app::shell::fromDecimalDigits(c.digits, c.exponent, c.negative)), c.exact)
            << c.digits << "e" << c.exponent;
}

const char* kindName(TypedNumber::Kind kind) {
    switch (kind) {
        case TypedNumber::Kind::number:
            return "number";
        case TypedNumber::Kind::notANumber:
            return "not a number";
        case TypedNumber::Kind::tooLarge:
            return "too large";
        case TypedNumber::Kind::tooSmall:
            return "too small";
    }
    return "?";
}

struct ReadCase {
    const char* text;
    TypedNumber::Kind kind;
    double value;
    const char* exact;  // in lowest terms; "none" where the digits leave the 128 bits
};

void expectReads(const TypedNumber& got, const ReadCase& c) {
    EXPECT_STREQ(kindName(got.kind), kindName(c.kind)) << c.text;
    EXPECT_EQ(got.value, c.value) << c.text;
    EXPECT_EQ(exactText(got.exact), c.exact) << c.text;
}

constexpr auto kNumber = TypedNumber::Kind::number;
constexpr auto kNotANumber = TypedNumber::Kind::notANumber;
constexpr auto kTooLarge = TypedNumber::Kind::tooLarge;
constexpr auto kTooSmall = TypedNumber::Kind::tooSmall;

// The double beside the exact value of the very digits typed, never rebuilt from the double.
TEST(TypedNumbers, InvariantReading) {
    const std::string nines(400, '9');
    const ReadCase cases[] = {
        {"2.5", kNumber, 2.5, "5/2"},
        {" (2.5) ", kNumber, -2.5, "-5/2"},
        {"2.5-", kNumber, -2.5, "-5/2"},
        {"1,5", kNumber, 15, "15"},
        {"¤7", kNumber, 7, "7"},
        {"1e3", kNumber, 1000, "1000"},
        {"-0", kNumber, 0, "0"},
        // More digits than a double holds: the double rounds, the exact value does not.
        {"0.30000000000000001", kNumber, 0.3, "30000000000000001/100000000000000000"},
        {"1234567890123456789", kNumber, 1234567890123456789.0, "1234567890123456789"},
        {"1.50000000000000000000000000000000000000000000000000", kNumber, 1.5, "3/2"},
        {"3.4e37", kNumber, 3.4e37, "34000000000000000000000000000000000000"},
        {"1e-38", kNumber, 1e-38, "1/100000000000000000000000000000000000000"},
        // Beyond the 128 bits only the double is left.
        {"1e39", kNumber, 1e39, "none"},
        {"0.1234567890123456789012345678901234567891", kNumber, 0.1234567890123456789012345678901234567891, "none"},
        {"4.9e-324", kNumber, 4.9e-324, "none"},
        // Not a number: counts as 0, the words for infinity and not-a-number too.
        {"", kNotANumber, 0, "0"},
        {"abc", kNotANumber, 0, "0"},
        {"NaN", kNotANumber, 0, "0"},
        {"Infinity", kNotANumber, 0, "0"},
        {"-Infinity", kNotANumber, 0, "0"},
        {"inf", kNotANumber, 0, "0"},
        {"1e", kNotANumber, 0, "0"},
        // Out of the double range: counts as 0 and says so.
        {"1e400", kTooLarge, 0, "0"},
        {"-1e309", kTooLarge, 0, "0"},
        {nines.c_str(), kTooLarge, 0, "0"},
        {"1e-400", kTooSmall, 0, "0"},
        {"-2e-324", kTooSmall, 0, "0"},
        {"0e999999", kNumber, 0, "0"},
    };
    for (const auto& c : cases) expectReads(app::shell::readInvariant(c.text), c);
    expectReads(app::shell::readInvariant(std::optional<std::string>{}), {"absent", kNotANumber, 0, "0"});
}

TEST(TypedNumbers, LocalReadingUnderADecimalComma) {
    NumberFormat format = platform::memory::decimalCommaFormat();
    format.positiveInfinity = "\xE2\x88\x9E";  // ∞
    format.negativeInfinity = "-\xE2\x88\x9E";
    const ReadCase cases[] = {
        {"2,5", kNumber, 2.5, "5/2"},
        {"2.5", kNumber, 25, "25"},
        {"-0,30000000000000001", kNumber, -0.3, "-30000000000000001/100000000000000000"},
        {"\xE2\x88\x9E", kNotANumber, 0, "0"},
        {"-\xE2\x88\x9E", kNotANumber, 0, "0"},
        {"NaN", kNotANumber, 0, "0"},
        {"2,5-", kNotANumber, 0, "0"},
        {"1e400", kTooLarge, 0, "0"},
        {"1e-400", kTooSmall, 0, "0"},
    };
    for (const auto& c : cases) expectReads(app::shell::readLocal(c.text, format), c);
}

// A format with digits of its own reads them beside the ASCII ones.
TEST(TypedNumbers, TheFormatsOwnDigits) {
    NumberFormat format = NumberFormat::invariant();
    format.decimalSeparator = "\xD9\xAB";  // U+066B
    format.groupSeparator = "\xD9\xAC";    // U+066C
    for (std::size_t i = 0; i < format.digits.size(); ++i)
        format.digits[i] = std::string("\xD9") + static_cast<char>(0xA0 + i);  // U+0660 + i
    const ReadCase cases[] = {
        {"\xD9\xA1\xD9\xA6", kNumber, 16, "16"},
        {"-\xD9\xA1\xD9\xAB\xD9\xA5", kNumber, -1.5, "-3/2"},
        {"1\xD9\xA6", kNumber, 16, "16"},
        {"\xD9\xA1\xD9\xAC\xD9\xA0\xD9\xA0\xD9\xA0", kNumber, 1000, "1000"},
        {"\xD9\xA2"
         "e\xD9\xA3",
         kNumber, 2000, "2000"},
        {"\xD9\xA1/\xD9\xA3", kNotANumber, 0, "0"},
    };
    for (const auto& c : cases) expectReads(app::shell::readLocal(c.text, format), c);
    // Without digits of its own a format reads ASCII digits only.
    expectReads(app::shell::readLocal("\xD9\xA1", NumberFormat::invariant()), {"U+0661", kNotANumber, 0, "0"});
}

// What a screen hands the next to type: read back, it is the very value handed over.
TEST(TypedNumbers, TypedTextReadsBackAsTheValue) {
    const Rational cases[] = {
        {1, 1},
        {-3, 10},
        {1, 50},
        {whole("1234567890123456789"), 1},
        {whole("-100000000000000000000"), 1},
        {whole("123456789012345678901234567"), 1000},
        {kMax, 1},
    };
    for (const auto& value : cases) {
        const std::string text = app::shell::typedText(value);
        EXPECT_EQ(exactText(app::shell::readInvariant(text).exact), exactText(value)) << text;
    }
    // Where the short form holds the value, it is the short form.
    EXPECT_EQ(app::shell::typedText({whole("100000000000000000000"), 1}), "1E+20");
    EXPECT_EQ(app::shell::typedText({-3, 10}), "-0.3");
}

}  // namespace
