// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/quadratic/root_check.h"

#include <optional>

#include "app/shell/exact.h"
#include "platform/text_catalogue.h"

namespace app::quadratic {

namespace {

using shell::Rational;

constexpr const char* kMinus = "\xE2\x88\x92";  // U+2212
constexpr const char* kSquared = "\xC2\xB2";
constexpr const char* kHolds = " \xE2\x9C\x93";    // ✓
constexpr const char* kFailsTo = " \xE2\x9C\x97";  // ✗

Rational absolute(Rational value) {
    if (value.num < 0) value.num = -value.num;
    return value;
}

// A size as typed: the exact decimal, or the fraction where it has none.
std::string sizeText(const Rational& value, const platform::NumberFormat& format) {
    const Rational size = absolute(value);
    return shell::decimalText(size, format).value_or(shell::fractionText(size, format));
}

// A root or what the side comes to as the answer line writes a root: a fraction in lowest
// terms, with the page's minus sign.
std::string fractionText(const Rational& value, const platform::NumberFormat& format) {
    return (value.num < 0 ? kMinus : "") + shell::fractionText(absolute(value), format);
}

// A coefficient before the value put in: left out where it is 1.
std::string factor(const Rational& coefficient, const std::string& times, const platform::NumberFormat& format) {
    if (absolute(coefficient) == Rational{1, 1}) return {};
    return sizeText(coefficient, format) + " " + times + " ";
}

std::string operatorBefore(const Rational& term) { return term.num < 0 ? std::string(" ") + kMinus + " " : " + "; }

std::optional<platform::Value> check(const Rational& a, const Rational& b, const Rational& c, const Rational& root,
                                     const platform::NumberFormat& format, const CheckTexts& texts) {
    const auto square = shell::multiply(root, root);
    const auto first = square ? shell::multiply(a, *square) : std::nullopt;
    const auto second = shell::multiply(b, root);
    const auto linear = first && second ? shell::add(*first, *second) : std::nullopt;
    const auto result = linear ? shell::add(*linear, c) : std::nullopt;
    if (!result) return std::nullopt;

    const std::string written = fractionText(root, format);
    const std::string put = root.num < 0 || !root.isWhole() ? "(" + written + ")" : written;
    // The terms as written left to right; where a is 0 the equation is b x + c and starts at b.
    std::string side;
    const auto term = [&](const Rational& coefficient, const std::string& body) {
        side += side.empty() ? std::string(coefficient.num < 0 ? kMinus : "") : operatorBefore(coefficient);
        side += body;
    };
    if (a.num != 0) term(a, factor(a, texts.times, format) + put + kSquared);
    if (b.num != 0) term(b, factor(b, texts.times, format) + put);
    if (c.num != 0) term(c, sizeText(c, format));
    const bool holds = result->num == 0;
    side += " = " + fractionText(*result, format) + (holds ? kHolds : kFailsTo);

    platform::Value value = platform::Value::textValue(platform::fillPlaceholders(texts.line, {side}).text);
    value.exact = *result;
    value.number = shell::toDouble(*result);
    value.parts = {{"root", written, shell::toDouble(root), root},
                   {"result", fractionText(*result, format), shell::toDouble(*result), *result}};
    return value;
}

}  // namespace

std::vector<platform::Value> substitutionChecks(const shell::TypedNumber& a, const shell::TypedNumber& b,
                                                const shell::TypedNumber& c, const std::vector<platform::Value>& roots,
                                                const platform::NumberFormat& format, const CheckTexts& texts) {
    std::vector<platform::Value> checks;
    if (!a.exact || !b.exact || !c.exact) return checks;
    std::vector<Rational> done;
    for (const auto& root : roots) {
        if (root.kind != platform::ValueKind::fraction || !root.exact) continue;
        // A double root is checked once.
        bool seen = false;
        for (const auto& earlier : done) seen = seen || earlier == *root.exact;
        if (seen) continue;
        done.push_back(*root.exact);
        if (auto line = check(*a.exact, *b.exact, *c.exact, *root.exact, format, texts))
            checks.push_back(std::move(*line));
    }
    return checks;
}

}  // namespace app::quadratic
