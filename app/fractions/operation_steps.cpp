// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The four worked solutions of the fractions screen, as data: each value is worked from the
// terms read once, written with two decimals from its exact value where that is held, and
// set in the screen's field of the same letter at the step that shows it.
#include "app/fractions/operation_steps.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/fractions/symbol_controller.h"
#include "app/shell/exact.h"

namespace app::fractions {

namespace {

using platform::Value;
using platform::ValueKind;
using platform::ValuePart;
using platform::Working;
using shell::Rational;

constexpr float kStep = 0.1f;
constexpr float kLastStep = 0.3f;
// The "x" of the combined denominator leans when the two denominators are multiplied out.
constexpr float kCrossedDenominatorAngle = -9.584f;
constexpr const char* kApproximately = "\xE2\x89\x88";

// The equals sign before each piece of the working: the combined fraction, i/j, k/l, the
// decimal value.
constexpr std::array<const char*, 4> kEquals{"SimboloIgual1", "SimboloIgual2", "SimboloIgual3", "SimboloIgual4"};

std::optional<std::size_t> pieceOf(std::string_view element) {
    static constexpr std::array<std::pair<std::string_view, std::size_t>, 10> pieces{{{"eNumber", 0},
                                                                                      {"gNumber", 0},
                                                                                      {"fNumber", 0},
                                                                                      {"hNumber", 0},
                                                                                      {"SimboloMultiplicar", 0},
                                                                                      {"iNumber", 1},
                                                                                      {"jNumber", 1},
                                                                                      {"kNumber", 2},
                                                                                      {"lNumber", 2},
                                                                                      {"mNumber", 3}}};
    for (const auto& [name, piece] : pieces)
        if (name == element) return piece;
    return std::nullopt;
}

// A value of the working: the double computed with, beside its exact value where it is held.
struct Term {
    double value = 0;
    std::optional<Rational> exact;
};

Term times(const Term& x, const Term& y) { return {x.value * y.value, shell::productOf(x.exact, y.exact)}; }
Term plus(const Term& x, const Term& y) { return {x.value + y.value, shell::sumOf(x.exact, y.exact)}; }
Term minus(const Term& x, const Term& y) { return {x.value - y.value, shell::differenceOf(x.exact, y.exact)}; }
Term over(const Term& x, const Term& y) { return {x.value / y.value, shell::quotientOf(x.exact, y.exact)}; }

Term termOf(const shell::TypedNumber& typed) { return {typed.value, typed.exact}; }

class Writer {
public:
    Writer(Working& working, const platform::NumberFormat& format) : w_(working), format_(format) {}

    Value number(const Term& term) const {
        return Value::numberValue(shell::twoDecimalsText(term.value, term.exact, format_), term.value, term.exact);
    }

    // The denominator's label completes a fraction: its text is the denominator's, its parts
    // the two terms, its value their quotient.
    Value fraction(const Term& numerator, const Term& denominator) const {
        const Value top = number(numerator);
        Value value = number(denominator);
        const Term quotient = over(numerator, denominator);
        value.kind = ValueKind::fraction;
        value.number = quotient.value;
        value.exact = quotient.exact;
        value.parts = {ValuePart{"numerator", top.text, numerator.value, numerator.exact},
                       ValuePart{"denominator", value.text, denominator.value, denominator.exact}};
        return value;
    }

    // A value kept in its field, then shown in its label.
    void term(const char* field, const char* label, const Term& term) {
        w_.set(field, term.value);
        w_.write(label, number(term));
    }

    // Step 2: the signs of the solution, the operation's between the two terms. The equals
    // signs are written when the working is complete (see finish).
    void signs(const char* operationSign) {
        for (const char* name : kShownSigns) w_.show(name);
        for (std::size_t piece = 0; piece < kEquals.size(); ++piece) {
            w_.write(kEquals[piece], Value::signValue("="));
            equalsAt_[piece] = w_.steps.size() - 1;
        }
        w_.write("SimboloSuma", Value::signValue(operationSign));
        // Only the text: the sign keeps the angle the last sum gave it.
        w_.write("SimboloMultiplicar", Value::signValue("x"));
    }

    // The last step of an addition or subtraction: the combined denominator.
    Term combineDenominators(bool sameDenominator, const Term& f, const Term& h, const Term& i) {
        Term j;
        if (sameDenominator) {
            j = h;
            w_.set("j", j.value);
            // The common denominator takes the place of the "x" between the two factors.
            Value common = Value::numberValue(shell::formatTwoDecimals(h.value, format_), h.value, h.exact);
            common.rotation = 0.0f;
            w_.write("SimboloMultiplicar", std::move(common));
            w_.write("hNumber", Value::textValue(""));
            w_.write("fNumber", Value::textValue(""));
        } else {
            j = times(f, h);
            w_.set("j", j.value);
            Value sign = Value::signValue("x");
            sign.rotation = kCrossedDenominatorAngle;
            w_.write("SimboloMultiplicar", std::move(sign));
        }
        w_.write("jNumber", fraction(i, j));
        return j;
    }

    // i/j, then three passes of the reduction by one small common factor each, in three steps,
    // then the answer line beside the last.
    void simplify(Term i, Term j, Operation operation, const Terms& terms, const AnswerTexts& texts) {
        Term k = i, l = j;
        for (int pass = 0; pass < 3; ++pass) {
            w_.after(kStep);
            const auto divisor = shell::reductionDivisor(k.value, l.value);
            const auto reduced = shell::reduceOnce(k.value, l.value);
            const auto by = [&](const std::optional<Rational>& exact) {
                return divisor ? shell::quotientOf(exact, Rational{*divisor, 1}) : exact;
            };
            k = {reduced.numerator, by(k.exact)};
            l = {reduced.denominator, by(l.exact)};
            w_.set("k", k.value).set("l", l.value);
            w_.write("kNumber", number(k));
            w_.write("lNumber", fraction(k, l));
            const Term m{k.value / l.value, shell::quotientOf(k.exact, l.exact)};
            w_.set("m", m.value);
            w_.write("mNumber", number(m));
        }
        answer(operation, terms, texts);
        w_.after(kLastStep);
    }

    // Each equals sign reads "≈" where a value after it is shown rounded, "=" where every one
    // is shown as it is.
    void finish() {
        std::array<bool, kEquals.size()> rounded{};
        for (const auto& step : w_.steps) {
            const auto piece = pieceOf(step.element);
            if (!piece) continue;
            const Value& v = step.value;
            if (v.kind == ValueKind::number && shownRounded(v.text, v.number, v.exact)) rounded[*piece] = true;
            if (v.kind == ValueKind::fraction)
                for (const auto& part : v.parts)
                    if (shownRounded(part.text, part.number, part.exact)) rounded[*piece] = true;
        }
        for (std::size_t piece = 0; piece < kEquals.size(); ++piece)
            if (equalsAt_[piece] && rounded[piece])
                w_.steps[*equalsAt_[piece]].value = Value::signValue(kApproximately);
    }

private:
    // The value a text reads back as, against the value it was written from: a difference is
    // a rounding. Infinity and not-a-number are no rounded values.
    bool shownRounded(const std::string& text, const std::optional<double>& number,
                      const std::optional<Rational>& exact) const {
        if (text.empty()) return false;
        const auto read = shell::readLocal(text, format_);
        if (exact) return read.exact != exact;
        if (!number || !std::isfinite(*number)) return false;
        return read.value != *number;
    }

    void answer(Operation operation, const Terms& terms, const AnswerTexts& texts) {
        const auto result = exactResult(terms.a, terms.b, terms.c, terms.d, operation, format_);
        if (!result) {
            w_.log("fractions: the exact values do not fit in 128 bits; no answer line");
            return;
        }
        platform::Answer answer{"fraction", {}};
        std::string line;
        switch (result->kind) {
            case Result::Kind::Value: {
                line = texts.inLowestTerms(result->text);
                const Rational& value = *result->value;
                Value lowest;
                lowest.kind = ValueKind::fraction;
                lowest.text = result->text;
                lowest.number = shell::toDouble(value);
                lowest.exact = value;
                lowest.parts = {ValuePart{"numerator", shell::wholeText(value.num, format_),
                                          shell::toDouble({value.num, 1}), Rational{value.num, 1}},
                                ValuePart{"denominator", shell::wholeText(value.den, format_),
                                          shell::toDouble({value.den, 1}), Rational{value.den, 1}}};
                answer.entries.push_back({"result", {std::move(lowest)}});
                break;
            }
            case Result::Kind::ZeroDenominator:
                line = texts.zeroDenominator;
                break;
            case Result::Kind::DivisionByZero:
                line = texts.divisionByZero;
                break;
        }
        answer.entries.push_back({"line", {Value::textValue(line)}});
        w_.write("answerLine", Value::textValue(std::move(line)));
        w_.answer = std::move(answer);
    }

    Working& w_;
    const platform::NumberFormat& format_;
    std::array<std::optional<std::size_t>, kEquals.size()> equalsAt_{};
};

const char* nameOf(Operation operation) {
    switch (operation) {
        case Operation::Multiply:
            return "multiplication";
        case Operation::Add:
            return "addition";
        case Operation::Subtract:
            return "subtraction";
        case Operation::Divide:
            return "division";
    }
    return "";
}

struct Unreduced {
    Term numerator, denominator;
};

// Multiplication, and division as the product by the second fraction turned upside down.
Unreduced product(Writer& out, Working& w, bool invertSecond, const Terms& terms) {
    out.signs("x");
    const Term e = termOf(terms.a), f = termOf(terms.b);
    const Term g = termOf(invertSecond ? terms.d : terms.c), h = termOf(invertSecond ? terms.c : terms.d);
    w.after(kStep);
    out.term("e", "eNumber", e);
    w.after(kStep);
    out.term("f", "fNumber", f);
    w.after(kStep);
    out.term("g", "gNumber", g);
    w.after(kStep);
    out.term("h", "hNumber", h);
    w.after(kStep);
    const Term i = times(e, g);
    out.term("i", "iNumber", i);
    w.after(kStep);
    const Term j = times(f, h);
    w.set("j", j.value);
    w.write("jNumber", out.fraction(i, j));
    return {i, j};
}

}  // namespace

Working clearingWorking(Operation operation) {
    Working w;
    w.name = "clear";
    for (const char* name : kSolutionSigns) w.hide(name);
    w.after(kStep).set(kConvertField, static_cast<double>(operation));
    return w;
}

Working operationWorking(Operation operation, const Terms& terms, const platform::NumberFormat& format,
                         const AnswerTexts& texts) {
    Working w;
    w.name = nameOf(operation);
    Writer out(w, format);
    const Term a = termOf(terms.a), b = termOf(terms.b), c = termOf(terms.c), d = termOf(terms.d);
    // Exact comparison of the doubles, once: 2 and 2.0 are one denominator.
    const bool sameDenominator = b.value == d.value;
    Term i, j;
    switch (operation) {
        case Operation::Multiply:
        case Operation::Divide: {
            const auto unreduced = product(out, w, operation == Operation::Divide, terms);
            i = unreduced.numerator;
            j = unreduced.denominator;
            break;
        }
        case Operation::Add:
        case Operation::Subtract: {
            const bool add = operation == Operation::Add;
            out.signs(add ? "+" : "-");
            const Term e = sameDenominator ? a : times(a, d);
            // Unlike the addition, the subtraction with two denominators writes its first term in
            // the step of the conversion.
            if (add || sameDenominator) w.after(kStep);
            out.term("e", "eNumber", e);
            w.after(kStep);
            const Term g = sameDenominator ? c : times(b, c);
            out.term("g", "gNumber", g);
            w.after(kStep);
            out.term("f", "fNumber", b);
            w.after(kStep);
            out.term("h", "hNumber", d);
            w.after(kStep);
            i = add ? plus(e, g) : minus(e, g);
            out.term("i", "iNumber", i);
            w.after(kStep);
            j = out.combineDenominators(sameDenominator, b, d, i);
            break;
        }
    }
    out.simplify(i, j, operation, terms, texts);
    out.finish();
    return w;
}

}  // namespace app::fractions
