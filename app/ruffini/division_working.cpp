// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/ruffini/ruffini_working.h"

namespace app::ruffini {

using platform::Value;
using platform::Working;

namespace {

constexpr float kStep = 0.1f;
constexpr float kPause = 0.2f;

// A cell of a table: where a product or sum is written and the field that stores it.
struct Cell {
    const char* element;
    const char* field;  // "" where no field keeps it
};

// Each table from its brought-down leading coefficient on, product then sum; the third table
// stores its first product before it writes it, and writes its leading coefficient as typed.
constexpr Cell kFirst[] = {{"aNumber", ""},  {"hNumber", "h"}, {"iNumber", "i"}, {"jNumber", "j"}, {"kNumber", "k"},
                           {"lNumber", "l"}, {"mNumber", "m"}, {"nNumber", "n"}, {"oNumber", "o"}, {"pNumber", "p"},
                           {"qNumber", "q"}, {"rNumber", "r"}, {"sNumber", "s"}};
constexpr Cell kSecond[] = {{"aNumber2", ""}, {"ax1Number", "ax1"}, {"tNumber", "t"}, {"tx1Number", "tx1"},
                            {"uNumber", "u"}, {"ux1Number", "ux1"}, {"vNumber", "v"}, {"vx1Number", "vx1"},
                            {"wNumber", "w"}, {"wx1Number", "wx1"}, {"yNumber", "y"}};
constexpr Cell kThird[] = {{"aNumber3", ""},       {"ax2Number", ""},      {"tx2Number", "tx2"},
                           {"tx22Number", "tx22"}, {"ux2Number", "ux2"},   {"ux22Number", "ux22"},
                           {"vx2Number", "vx2"},   {"vx22Number", "vx22"}, {"wx2Number", "wx2"}};
constexpr Cell kFourth[] = {{"aNumber4", ""},     {"ax3Number", "ax3"},   {"tx3Number", "tx3"}, {"tx33Number", "tx33"},
                            {"ux3Number", "ux3"}, {"ux33Number", "ux33"}, {"vx3Number", "vx3"}};

struct Table {
    const Cell* cells;
    const char* verdict;
    const char* rootDisplay;
    const char* nextField;
};
constexpr Table kTables[] = {
    {kFirst, "remainderZero", "Raiz1", "x1Text"},
    {kSecond, "remainderZero2", "Raiz2", "x2Text"},
    {kThird, "remainderZero3", "Raiz3", "x3Text"},
    {kFourth, "remainderZero4", "Raiz4", ""},
};

constexpr const char* kTopRow[] = {"aUsed", "bUsed", "cUsed", "dUsed", "eUsed", "fUsed", "gUsed"};

Value numberOf(const shell::Rational& value, const std::string& text) {
    return Value::numberValue(text, shell::toDouble(value), value);
}

std::string rootText(const TrialRoot& root, const platform::NumberFormat& format) {
    if (root.typedAsFraction && root.exact) return shell::fractionText(*root.exact, format);
    return shell::formatTwoDecimals(root.value, format);
}

// " }" when the quotient of degree 2 left has no real root, " ; …" while its roots remain.
std::string lastClosing(const std::optional<std::vector<shell::Rational>>& quotient, double qa, double qb, double qc) {
    bool rootsRemain = false;
    std::optional<shell::Rational> discriminant;
    if (quotient && quotient->size() == 3) {
        const auto& q2 = (*quotient)[0];
        const auto& q1 = (*quotient)[1];
        const auto& q0 = (*quotient)[2];
        const auto square = shell::multiply(q1, q1);
        const auto product = shell::multiply(q2, q0);
        const auto fourTimes = product ? shell::multiply(*product, shell::Rational{4, 1}) : std::nullopt;
        if (square && fourTimes) discriminant = shell::subtract(*square, *fourTimes);
        if (discriminant) rootsRemain = q2.num != 0 && discriminant->num >= 0;
    }
    if (!discriminant) rootsRemain = qa != 0 && qb * qb - 4 * qa * qc >= 0;
    // Closed only when no real root is left to find; the roots of the quadratic quotient are
    // still roots of the polynomial.
    return rootsRemain ? " ; \xE2\x80\xA6" : " }";
}

std::string withMinusSign(std::string text) {
    if (!text.empty() && text[0] == '-') text.replace(0, 1, "\xE2\x88\x92");
    return text;
}

}  // namespace

std::string verdictNumber(const shell::Rational& value, bool asFraction, const platform::NumberFormat& format) {
    if (!asFraction)
        if (auto digits = shell::decimalText(value, format)) return withMinusSign(*digits);
    return withMinusSign(shell::fractionText(value, format));
}

std::vector<platform::Visibility> firstTableSymbols(std::int32_t degree) {
    // The symbols of each row, and the lowest degree that reaches it.
    struct Symbol {
        const char* element;
        std::int32_t from;
    };
    static constexpr Symbol kSymbols[] = {{"Textoh", 3}, {"Textoj", 3}, {"Textol", 3}, {"Texton", 4}, {"Textop", 5},
                                          {"Textor", 6}, {"Textoa", 3}, {"Textoi", 3}, {"Textok", 3}, {"Textom", 3},
                                          {"Textoo", 4}, {"Textoq", 5}, {"Textos", 6}};
    std::vector<platform::Visibility> out;
    for (const auto& symbol : kSymbols) out.push_back({symbol.element, degree >= symbol.from});
    return out;
}

DivisionWork workDivision(const DivisionInputs& in, const platform::NumberFormat& format, const DivisionTexts& texts) {
    DivisionWork out;
    Working& w = out.working;
    w.name = "division " + std::to_string(in.level + 1);
    // Room for the longest division's steps (65 in degree six), so that none is moved again.
    w.steps.reserve(80);
    const Table& table = kTables[std::min<std::size_t>(in.level, 3)];

    if (in.level == 0) {
        // The press: the rows of this degree drawn, the later tables and the verdicts put away,
        // an earlier exercise's answer cleared, and the top row written as the division uses it.
        for (const auto& symbol : firstTableSymbols(in.degree)) w.show(symbol.element, symbol.shown);
        for (const char* verdict : {"remainderZero", "remainderZero2", "remainderZero3", "remainderZero4"})
            w.hide(verdict);
        for (const char* canvas : {"QuintoGradoCanvas", "CuartoGradoCanvas", "TercerGradoCanvas"}) w.hide(canvas);
        w.write("answerLine", "").hide("solveQuotient");
        w.write("verdictLine", "");
        // The candidates of another polynomial go.
        if (in.candidates && in.candidates->candidates.count == 0) writeCandidates(w, &*in.candidates, format);
        for (std::size_t index = 0; index < std::size(kTopRow); ++index) {
            const auto& typed = in.typed[index];
            const auto digits = typed.exact ? shell::decimalText(*typed.exact, format) : std::nullopt;
            w.write(kTopRow[index], Value::numberValue(digits ? *digits : shell::formatPlain(typed.value, format),
                                                       typed.value, typed.exact));
        }
    } else {
        // The verdict of the division before goes with the press; the trial root is read as the
        // pause after it ends.
        w.write("verdictLine", "");
        w.after(kPause);
    }
    if (in.outOfRange) {
        // Such a number is no 0: the line says what it is, and nothing is divided.
        w.write("answerLine", *in.outOfRange);
        return out;
    }

    const std::vector<double>& floating = in.floatingDividend;
    const TrialRoot& root = in.root;
    std::optional<ExactDivision> exact;
    if (in.dividend && root.exact) exact = divideExactly(*in.dividend, *root.exact);
    // The floating-point remainder only says whether a fall-back is worth a word in the log.
    double floatingRemainder = 0;
    for (const double coefficient : floating) floatingRemainder = floatingRemainder * root.value + coefficient;
    if (!exact && std::isfinite(floatingRemainder))
        w.log("ruffini: the exact values leave 128 bits; this division is worked in floating point");

    const bool fractions = root.typedAsFraction;
    // A value of the tableau: exact where known, else the double in two decimals.
    auto cellValue = [&](double fallback, const shell::Rational* value) {
        if (!value) return Value::numberValue(shell::formatTwoDecimals(fallback, format), fallback);
        return numberOf(*value, tableauText(*value, fractions, format));
    };
    auto product = [&](std::size_t k) { return exact ? &exact->products[k] : nullptr; };
    auto sum = [&](std::size_t k) { return exact ? &exact->sums[k] : nullptr; };
    auto stored = [](const Value& value) { return value.number.value_or(0); };

    const std::size_t pairs = floating.size() - 1;
    std::vector<double> sums(floating.size());
    // Below degree 6 the first table brings the leading coefficient down one step later.
    if (in.level == 0 && in.degree != 6) w.after(kStep);
    if (in.level > 0) w.after(kStep);
    std::size_t cell = 1;
    // Column k: the sum before it times the root, then the coefficient plus that product.
    auto column = [&](std::size_t k) {
        const Value p = cellValue(sums[k - 1] * root.value, product(k));
        w.write(table.cells[cell].element, p).set(table.cells[cell].field, stored(p));
        w.after(kStep);
        const Value s = cellValue(floating[k] + stored(p), sum(k));
        sums[k] = stored(s);
        w.write(table.cells[cell + 1].element, s).set(table.cells[cell + 1].field, sums[k]);
        w.after(kStep);
        cell += 2;
    };
    if (in.level == 2) {
        // This table alone brings the leading coefficient down in the general form, and stores
        // its first product a step before it writes it.
        w.write(table.cells[0].element,
                Value::numberValue(shell::formatPlain(floating[0], format), floating[0],
                                   in.dividend ? std::optional((*in.dividend)[0]) : std::nullopt));
        w.after(kStep);
        const double first = exact ? shell::toDouble(exact->products[1]) : floating[0] * root.value;
        w.set("ax2", first);
        w.after(kStep);
        w.write(table.cells[1].element, cellValue(first, product(1)));
        w.after(kStep);
        sums[0] = floating[0];
        sums[1] = stored(cellValue(floating[1] + first, sum(1)));
        w.write(table.cells[2].element, cellValue(floating[1] + first, sum(1))).set(table.cells[2].field, sums[1]);
        w.after(kStep);
        cell = 3;
        for (std::size_t k = 2; k <= pairs; ++k) column(k);
    } else {
        const Value lead = cellValue(floating[0], sum(0));
        sums[0] = floating[0];
        w.write(table.cells[0].element, lead);
        w.after(kStep);
        for (std::size_t k = 1; k <= pairs; ++k) column(k);
    }

    const bool isRoot = exact ? exact->sums.back().num == 0 : sums[pairs] == 0;
    out.isRoot = isRoot;
    out.root = root.exact;
    w.show(table.verdict, isRoot);
    // The verdict in words, the numbers exactly as they are.
    const std::string name = texts.dividendName(in.level);
    const std::string rootWords = root.exact ? verdictNumber(*root.exact, root.typedAsFraction, format)
                                             : withMinusSign(shell::formatTwoDecimals(root.value, format));
    const std::string remainderWords = exact ? verdictNumber(exact->sums.back(), fractions, format)
                                             : withMinusSign(shell::formatTwoDecimals(sums[pairs], format));
    // Known only rounded, the remainder is "≈" what it shows.
    const std::string equals = exact ? " = " : " \xE2\x89\x88 ";
    const std::string equality =
        name + "(" + rootWords + ")" + equals + (isRoot ? "0" : remainderWords + " \xE2\x89\xA0 0");
    const std::string verdict = texts.verdict(isRoot, equality, rootWords);
    w.write("verdictLine", Value::textValue(verdict));
    w.set("tried", isRoot ? 1 : 0);
    if (in.candidates) {
        CandidateView view = *in.candidates;
        if (root.exact) view.tried.push_back({*root.exact, isRoot});
        writeCandidates(w, &view, format);
    }

    // The answer: the root tried, the remainder and whether it is 0, the quotient.
    platform::Answer answer;
    answer.kind = "division";
    answer.entries.push_back({"root", {Value::numberValue(rootText(root, format), root.value, root.exact)}});
    const Value remainder = cellValue(sums[pairs], sum(pairs));
    answer.entries.push_back({"remainder", {remainder}});
    answer.entries.push_back({"remainderIsZero", {Value::textValue(isRoot ? "true" : "false")}});
    answer.entries.push_back({"verdict", {Value::textValue(verdict)}});
    answer.entries.push_back({"dividendName", {Value::textValue(name)}});
    platform::AnswerEntry dividendEntry{"dividend", {}};
    platform::AnswerEntry quotientEntry{"quotient", {}};
    for (std::size_t k = 0; k <= pairs; ++k) {
        const shell::Rational* exactCoefficient = in.dividend ? &(*in.dividend)[k] : nullptr;
        dividendEntry.values.push_back(
            exactCoefficient ? numberOf(*exactCoefficient, tableauText(*exactCoefficient, fractions, format))
                             : cellValue(floating[k], nullptr));
        if (k < pairs) quotientEntry.values.push_back(cellValue(sums[k], sum(k)));
    }
    answer.entries.push_back(std::move(dividendEntry));
    answer.entries.push_back(std::move(quotientEntry));
    w.answer = std::move(answer);
    if (!isRoot) return out;

    // The root is confirmed: what the screen keeps of it, then the answer line.
    out.roots = in.rootsBefore;
    out.roots.resize(std::min(out.roots.size(), in.level));
    w.set("confirmRoot", static_cast<double>(in.level));
    std::optional<std::vector<shell::Rational>> quotient;
    if (!exact || !root.exact || !in.polynomial) {
        // The factorisation cannot be written exactly: no line rather than a wrong one.
        w.write("answerLine", "").hide("solveQuotient");
    } else {
        out.roots.push_back({*root.exact, root.typedAsFraction});
        quotient = exact->sums;
        quotient->pop_back();
        if (quotient->front().num == 0) {
            // With a leading coefficient of 0 the polynomial is not of the degree chosen: no
            // factorisation of it is worth a line (everything empty reads "0 = x(0)").
            w.write("answerLine", "").hide("solveQuotient");
        } else {
            bool asFractions = false;
            std::string factors;
            for (const auto& found : out.roots) {
                asFractions = asFractions || found.typedAsFraction;
                factors += factorText(found.value, found.typedAsFraction, format);
            }
            const std::string left = polynomialText(*quotient, asFractions, format);
            const std::string factorised =
                polynomialText(*in.polynomial, asFractions, format) + " = " + factors + "(" + left + ")";
            w.write("answerLine", texts.quotientLine(left, factorised));
            if (quotient->size() == 3)
                if (auto coefficients = quadraticHandOver(*quotient)) out.handOver = std::move(*coefficients);
            w.show("solveQuotient", !out.handOver.empty());
        }
    }
    out.quotient = quotient;

    const bool last = static_cast<std::int32_t>(in.level) == in.degree - 3;
    if (in.level == 0 && in.degree == 5) w.log("Igual a cero");
    std::string display;
    if (last)
        display =
            (in.level == 0 ? "{" : "") + rootText(root, format) + lastClosing(quotient, floating[0], sums[1], sums[2]);
    else
        display = (in.level == 0 ? "{ " : "") + rootText(root, format) + " ;";
    w.write(table.rootDisplay, Value::textValue(display)).show(table.rootDisplay);
    if (last) return out;
    if (in.level == 1 && in.degree == 6) w.log("solucion2");
    w.set("openTrialRoot", static_cast<double>(in.level + 1));
    w.set("Solucion", static_cast<double>(in.level + 1));
    return out;
}

}  // namespace app::ruffini
