// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include "platform/qt/number_formats.h"

namespace {

// Checks the number symbols read from ICU against literal marks for four locales, then which
// locale names are known and that a name given to the constructor decides the format. The marks
// are UTF-8 strings, and some look alike in a failure message, so codePoints spells a mismatch out
// in hex: the French group mark U+202F becomes "E2 80 AF ".
std::string codePoints(const std::string& s) {
    std::string out;
    char buffer[8];
    // unsigned char keeps a byte such as E2 positive; sign-extended, it would print as FFFFFFE2
    // and be cut off by the buffer.
    for (unsigned char c : s) {
        std::snprintf(buffer, sizeof buffer, "%02X ", c);
        out += buffer;
    }
    return out;
}

struct Case {
    const char* locale;
    const char* decimal;
    const char* group;
    const char* minus;
};

class IcuFormatTest : public ::testing::TestWithParam<Case> {};

TEST_P(IcuFormatTest, SeparatorsSignsInfinityAndNaNComeFromIcu) {
    const auto& c = GetParam();
    auto format = platform::qt::icuNumberFormat(c.locale);
    // Stops here for a locale without a format, as the lines below dereference the optional.
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(format->decimalSeparator, c.decimal) << codePoints(format->decimalSeparator);
    EXPECT_EQ(format->groupSeparator, c.group) << codePoints(format->groupSeparator);
    EXPECT_EQ(format->negativeSign, c.minus) << codePoints(format->negativeSign);
    EXPECT_EQ(format->positiveSign, "+");
    EXPECT_EQ(format->positiveInfinity, "\u221E");
    EXPECT_EQ(format->negativeInfinity, std::string(c.minus) + "\u221E");
    EXPECT_EQ(format->notANumber, "NaN");
    EXPECT_FALSE(format->currencySymbol.empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, IcuFormatTest,
                         ::testing::Values(Case{"en_US", ".", ",", "-"}, Case{"es_ES", ",", ".", "-"},
                                           Case{"de_DE", ",", ".", "-"}, Case{"fr_FR", ",", "\u202F", "-"}),
                         [](const auto& info) { return std::string(info.param.locale); });

TEST(IcuFormats, OnlyLocalesIcuHasDataForAreKnown) {
    EXPECT_TRUE(platform::qt::icuKnowsLocale("es_ES"));
    EXPECT_TRUE(platform::qt::icuKnowsLocale("pt_BR"));
    // Having the shape of a locale name is not enough.
    EXPECT_FALSE(platform::qt::icuKnowsLocale("xx_YY"));
    EXPECT_FALSE(platform::qt::icuKnowsLocale(""));
}

TEST(IcuFormats, TheCommandLineLocaleOverridesTheSystems) {
    platform::qt::IcuNumberFormats formats("es_ES");
    EXPECT_EQ(formats.localeName(), "es_ES");
    EXPECT_EQ(formats.current().decimalSeparator, ",");
}

}  // namespace
