// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/number_formats.h"

#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <QLocale>
#include <memory>

namespace platform::qt {

namespace {
// Reads a locale's number symbols from ICU and turns them into a NumberFormat. icuNumberFormat
// opens a decimal formatter and collects the symbols as UTF-8 through this helper, which gives
// nothing on any ICU error. IcuNumberFormats does this on the first current() and keeps the
// result. ICU can open a formatter for an unknown locale by falling back to other data, so
// icuKnowsLocale checks the name separately.
std::optional<std::string> symbol(const UNumberFormat* format, UNumberFormatSymbol which) {
    UChar buffer[64];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_getSymbol(format, which, buffer, 64, &status);
    if (U_FAILURE(status)) return std::nullopt;
    // Large enough for a full buffer: 64 UTF-16 units take at most 3 bytes each, 192 in all.
    char utf8[256];
    int32_t utf8Length = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(utf8, sizeof utf8, &utf8Length, buffer, length, &status);
    if (U_FAILURE(status)) return std::nullopt;
    return std::string(utf8, static_cast<std::size_t>(utf8Length));
}
}  // namespace

std::optional<NumberFormat> icuNumberFormat(const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UNumberFormat, void (*)(UNumberFormat*)> format(
        unum_open(UNUM_DECIMAL, nullptr, 0, locale.c_str(), nullptr, &status), unum_close);
    if (U_FAILURE(status) || !format) return std::nullopt;

    NumberFormat out;
    auto decimal = symbol(format.get(), UNUM_DECIMAL_SEPARATOR_SYMBOL);
    auto group = symbol(format.get(), UNUM_GROUPING_SEPARATOR_SYMBOL);
    auto minus = symbol(format.get(), UNUM_MINUS_SIGN_SYMBOL);
    auto plus = symbol(format.get(), UNUM_PLUS_SIGN_SYMBOL);
    auto currency = symbol(format.get(), UNUM_CURRENCY_SYMBOL);
    auto infinity = symbol(format.get(), UNUM_INFINITY_SYMBOL);
    auto nan = symbol(format.get(), UNUM_NAN_SYMBOL);
    // All or nothing: one unreadable symbol rejects the locale, so a format never mixes ICU's
    // symbols with defaults.
    if (!decimal || !group || !minus || !plus || !currency || !infinity || !nan) return std::nullopt;
    out.decimalSeparator = *decimal;
    out.groupSeparator = *group;
    out.negativeSign = *minus;
    out.positiveSign = *plus;
    out.currencySymbol = *currency;
    out.positiveInfinity = *infinity;
    // Put together from two symbols, for example "-" and "∞" give "-∞".
    out.negativeInfinity = *minus + *infinity;
    out.notANumber = *nan;
    constexpr UNumberFormatSymbol kDigits[] = {
        UNUM_ZERO_DIGIT_SYMBOL,  UNUM_ONE_DIGIT_SYMBOL,  UNUM_TWO_DIGIT_SYMBOL, UNUM_THREE_DIGIT_SYMBOL,
        UNUM_FOUR_DIGIT_SYMBOL,  UNUM_FIVE_DIGIT_SYMBOL, UNUM_SIX_DIGIT_SYMBOL, UNUM_SEVEN_DIGIT_SYMBOL,
        UNUM_EIGHT_DIGIT_SYMBOL, UNUM_NINE_DIGIT_SYMBOL};
    // Digits are filled in only for locales whose zero is not "0"; otherwise `digits` keeps its
    // default from NumberFormat.
    if (auto zero = symbol(format.get(), UNUM_ZERO_DIGIT_SYMBOL); zero && *zero != "0") {
        for (std::size_t i = 0; i < out.digits.size(); ++i)
            out.digits[i] = symbol(format.get(), kDigits[i]).value_or("");
    }
    return out;
}

bool icuKnowsLocale(const std::string& locale) {
    if (locale.empty()) return false;
    char base[ULOC_FULLNAME_CAPACITY];
    char language[ULOC_LANG_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    // The base name leaves out keywords: "es_ES@currency=EUR" is compared as "es_ES". Both calls
    // share one status, since ICU functions do nothing once it holds a failure, so a single check
    // after them is enough.
    uloc_getBaseName(locale.c_str(), base, sizeof base, &status);
    uloc_getLanguage(locale.c_str(), language, sizeof language, &status);
    if (U_FAILURE(status)) return false;
    for (int32_t i = 0, n = uloc_countAvailable(); i < n; ++i) {
        const std::string available = uloc_getAvailable(i);
        if (available == base) return true;
    }
    // A region ICU has no data for still reads its language's format ("es_US" as "es").
    for (int32_t i = 0, n = uloc_countAvailable(); i < n; ++i)
        if (std::string(uloc_getAvailable(i)) == language) return std::string(base).find('_') != std::string::npos;
    return false;
}

IcuNumberFormats::IcuNumberFormats(const std::string& locale)
    : locale_(locale.empty() ? QLocale::system().name().toStdString() : locale) {}

const NumberFormat& IcuNumberFormats::current() const {
    // A locale ICU cannot read gets the invariant format, and that is kept too, so ICU is asked
    // only once. The value is not replaced later, so the returned reference lasts as long as this
    // object.
    if (!current_) current_ = icuNumberFormat(locale_).value_or(NumberFormat::invariant());
    return *current_;
}

}  // namespace platform::qt
