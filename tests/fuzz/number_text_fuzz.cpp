// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Properties of the number conversions under arbitrary input:
// - parsing any bytes never crashes and gives a number;
// - formatPlain of a finite value reads back, under the same format, as the value rounded
//   to 15 significant digits (half up);
// - formatTwoDecimals writes at most two decimals and never a group separator, except that a
//   value below 0.005 that is not 0 is written to its first significant digit, never as 0;
// - the typed reading agrees with parseLocal wherever it reads a number.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/shell/number_text.h"

namespace {

platform::NumberFormat decimalComma() {
    platform::NumberFormat f = platform::NumberFormat::invariant();
    f.decimalSeparator = ",";
    f.groupSeparator = ".";
    f.negativeSign = "\xE2\x88\x92";  // U+2212
    f.positiveInfinity = "\xE2\x88\x9E";
    f.negativeInfinity = "\xE2\x88\x92\xE2\x88\x9E";
    return f;
}

const platform::NumberFormat& formatFor(std::uint8_t selector) {
    static const platform::NumberFormat comma = decimalComma();
    return selector & 1 ? comma : platform::NumberFormat::invariant();
}

[[noreturn]] void fail(const char* what, double value, const std::string& text) {
    std::fprintf(stderr, "%s: value %.17g text \"%s\"\n", what, value, text.c_str());
    std::abort();
}

// The oracle: exact decimal digits of the double, rounded half up in magnitude at 15.
double roundTo15(double v) {
    char buf[1100];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 800);
    std::string s(buf, r.ptr);
    const auto e = s.find('e');
    std::string mantissa = s.substr(0, 1) + s.substr(2, e - 2);  // 801 exact digits
    int exponent = std::atoi(s.c_str() + e + 1);
    std::string kept = mantissa.substr(0, 15);
    if (mantissa[15] >= '5') {
        int i = 14;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[i];
        }
    }
    std::string text = kept.substr(0, 1) + "." + kept.substr(1) + "e" + std::to_string(exponent);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return std::signbit(v) ? -out : out;
}

void checkTwoDecimals(double v, const platform::NumberFormat& f) {
    const std::string text = app::shell::formatTwoDecimals(v, f);
    if (!std::isfinite(v)) return;
    if (f.groupSeparator != f.decimalSeparator && text.find(f.groupSeparator) != std::string::npos)
        fail("group separator in formatTwoDecimals", v, text);
    const auto dot = text.find(f.decimalSeparator);
    if (dot != std::string::npos) {
        const auto decimals = text.size() - dot - f.decimalSeparator.size();
        if (decimals == 0) fail("formatTwoDecimals decimals", v, text);
        if (decimals > 2) {
            // Only a value that two decimals would show as 0: zeros, then one digit.
            const std::string_view after = std::string_view(text).substr(dot + f.decimalSeparator.size());
            if (std::fabs(v) >= 0.005 || after.find_first_not_of('0') != after.size() - 1)
                fail("formatTwoDecimals decimals", v, text);
        }
    }
    if (v != 0 && (text == "0" || text == f.negativeSign + "0")) fail("formatTwoDecimals shows 0", v, text);
}

void checkPlainReadsBack(double v, const platform::NumberFormat& f) {
    if (!std::isfinite(v)) return;
    const std::string text = app::shell::formatPlain(v, f);
    const double back = app::shell::parseLocal(text, f);
    const double expected = v == 0 ? 0.0 : roundTo15(v);
    // 15 digits can round past the largest double; such a text reads back as 0 by design.
    if (std::isinf(expected)) return;
    if (back != expected) fail("formatPlain does not read back", v, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto& format = formatFor(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    // Any text: never crashes, always a number.
    (void)app::shell::parseInvariant(text);
    const double local = app::shell::parseLocal(text, format);
    (void)app::shell::parseLocalSingle(text, format);
    const auto typed = app::shell::readLocal(text, format);
    if (typed.kind == app::shell::TypedNumber::Kind::number && typed.value != local)
        fail("readLocal and parseLocal disagree", local, std::string(text));
    if (typed.kind != app::shell::TypedNumber::Kind::number && typed.value != 0)
        fail("readLocal gives a value for no number", typed.value, std::string(text));
    if (typed.kind == app::shell::TypedNumber::Kind::number && typed.exact &&
        std::fabs(app::shell::toDouble(*typed.exact) - typed.value) > 1e-9 * std::fabs(typed.value))
        fail("readLocal's exact value is not its double", typed.value, std::string(text));
    checkTwoDecimals(local, format);
    checkPlainReadsBack(local, format);

    // The same bytes read as a double, to reach every bit pattern.
    if (size >= 9) {
        double v;
        std::memcpy(&v, data + 1, sizeof v);
        checkTwoDecimals(v, format);
        checkPlainReadsBack(v, format);
        (void)app::shell::reduceOnce(v, local);
    }
    return 0;
}
